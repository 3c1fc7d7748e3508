/*
 * Switches one field of the replacement window on and off, keyed by the quest. The quest is looked
 * at when the flag changes, so one completed while activation is already allowed gets its field
 * after the next off and on. The design plays no part until the click.
 */
#pragma once

#include <memory>
#include <vector>

#include "meta/activators/BaseActivator.h"
#include "meta/activators/IQuestActivator.h"
#include "meta/activators/IReplacementWindow.h"

namespace Meta::RocketLogic {

// A built part's field in the replacement window: it opens the part's grades, switching the
// rocket to the part's design first when needed.
class ActivatorReplacementField final : public BaseActivator, public IQuestActivator {
public:
    ActivatorReplacementField(std::shared_ptr<IQuest> quest,
                              std::vector<std::shared_ptr<const IQuest>> dependencies,
                              std::shared_ptr<const IRocketPart> part,
                              std::shared_ptr<IReplacementWindow> window)
        : BaseActivator(std::move(quest), std::move(dependencies), std::move(part)),
          m_Window(std::move(window)) {}

    void AllowActivation(bool isAllowed) override {
        if (isAllowed == m_IsAllowed) {
            return;
        }
        m_IsAllowed = isAllowed;
        if (!isAllowed) {
            // Sent even if no field was activated, as when the quest was not completed at the
            // time.
            m_Window->DeactivateField(GetQuest().Key());
        } else if (IsQuestCompleted()) {
            // The callback holds this, so the activator has to exist for as long as the window may
            // run it.
            m_Window->ActivateField(GetQuest().Key(), GetQuest().SelectedGrade(), [this] { OnClick(); });
        }
    }

private:
    void OnClick() {
        // The design is checked at the click, since it may have changed after the field was
        // activated.
        if (!CanBeDisplayedInCurrentDesign()) {
            m_Window->FlipDesign();
        }
        m_Window->Hide();
        GetQuest().ShowSelectPanel();
    }

    std::shared_ptr<IReplacementWindow> m_Window;
    bool m_IsAllowed = false;
};

}  // namespace Meta::RocketLogic
