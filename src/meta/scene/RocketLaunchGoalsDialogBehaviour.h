#pragma once

#include <functional>
#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "meta/scene/RocketLaunchManager.h"

namespace Meta::UI {

// Lists the goals the launch still waits for, one row each, in goal order.
class RocketLaunchGoalsDialogBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<RocketLaunchGoalsDialogBehaviour> {
public:
    using Inject = di::Deps<di::Optional<RocketLaunchManager>>;
    void Init(di::Optional<RocketLaunchManager> manager) { m_Manager = std::move(manager); }

    engine::GameObject* m_ListContainer = nullptr;
    // Makes a row for the goal under the container.
    std::function<void(engine::GameObject& container, const ILaunchGoal& goal)> m_RowTemplate;

protected:
    void Start() override {
        if (!m_Manager || !m_ListContainer || !m_RowTemplate) {
            return;
        }
        for (int i = 0; i < m_Manager->GetGoalsCount(); ++i) {
            if (!m_Manager->IsGoalCompleted(i)) {
                m_RowTemplate(*m_ListContainer, m_Manager->GetGoal(i));
            }
        }
    }

private:
    std::shared_ptr<RocketLaunchManager> m_Manager;
};

}  // namespace Meta::UI
