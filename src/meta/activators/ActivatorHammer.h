/*
 * Creates and removes one hammer through the creator as activation is switched. AllowActivation
 * acts when the flag changes, and it is then that the quest, its dependencies and the design are
 * looked at. A purchase or a design switch made while the flag stays the same shows up after the
 * next off and on, which ActivatorsController::ForceUpdateStatus supplies.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Vector2.h"
#include "meta/activators/BaseActivator.h"
#include "meta/activators/IHammerCreator.h"
#include "meta/activators/IQuestActivator.h"

namespace Meta::RocketLogic {

// The hammer over a part not built yet: shown while allowed, once every dependency has a bought
// grade and the part belongs to the design shown.
class ActivatorHammer final : public BaseActivator, public IQuestActivator {
public:
    ActivatorHammer(std::shared_ptr<IQuest> quest, std::vector<std::shared_ptr<const IQuest>> dependencies,
                    std::shared_ptr<const IRocketPart> part, std::shared_ptr<IHammerCreator> creator,
                    engine::Vector2 position)
        : BaseActivator(std::move(quest), std::move(dependencies), std::move(part)),
          m_Creator(std::move(creator)),
          m_Position(position) {}

    void AllowActivation(bool isAllowed) override {
        if (isAllowed == m_IsAllowed) {
            return;
        }
        m_IsAllowed = isAllowed;
        if (!isAllowed || IsQuestCompleted() || !HasCompletedDependencies() ||
            !CanBeDisplayedInCurrentDesign()) {
            // Being allowed can also end here, for instance when the part is already built; with
            // no hammer on show there is nothing to remove.
            if (m_Hammer) {
                m_Creator->Remove(*m_Hammer);
                m_Hammer.reset();
            }
            return;
        }
        if (!m_Hammer) {
            // The click callback holds its own quest pointer and does not refer to this activator.
            m_Hammer = m_Creator->Create(m_Position, [quest = GetQuestPtr()] { quest->ShowSelectPanel(); });
        }
    }

    bool HasHammer() const { return m_Hammer.has_value(); }

private:
    std::shared_ptr<IHammerCreator> m_Creator;
    engine::Vector2 m_Position;
    // Empty while no hammer is shown; otherwise the id that Remove needs.
    std::optional<IHammerCreator::HammerId> m_Hammer;
    bool m_IsAllowed = false;
};

}  // namespace Meta::RocketLogic
