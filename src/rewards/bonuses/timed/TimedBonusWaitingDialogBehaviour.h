/*
 * Declares the component behind the waiting dialog, with the widgets it drives and the services it
 * reads. Init must come first; Start and Update then draw from the bonus, the activator and the
 * formatter, while Activate passes a button press on to the user action.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "rewards/bonuses/timed/TimedBonus.h"
#include "rewards/bonuses/timed/TimedBonusActivator.h"
#include "rewards/bonuses/timed/TimedBonusUserAction.h"
#include "rewards/texts/RewardFormatter.h"

namespace TimedBonusSystem {

// The dialog "SpecialBonus" while the bonus runs: the countdown and what the next collection gives;
// its collect button wakes when the time is up.
class TimedBonusWaitingDialogBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<TimedBonusWaitingDialogBehaviour> {
public:
    using Inject =
        di::Deps<TimedBonus, TimedBonusActivator, TimedBonusUserAction, RewardSystem::RewardFormatter>;
    // Needs to run before Start, which writes the reward texts only once: services that arrived
    // later would leave those texts empty.
    void Init(std::shared_ptr<TimedBonus> bonus, std::shared_ptr<TimedBonusActivator> activator,
              std::shared_ptr<TimedBonusUserAction> action,
              std::shared_ptr<RewardSystem::RewardFormatter> formatter) {
        m_Bonus = std::move(bonus);
        m_Activator = std::move(activator);
        m_Action = std::move(action);
        m_Formatter = std::move(formatter);
    }

    // The widgets are plain pointers that this class does not delete. Each may stay null, and then
    // only its own part of the dialog is left out.
    engine::widgets::Text* TicketLabel = nullptr;
    engine::widgets::Text* StarLabel = nullptr;
    engine::GameObject* StarLine = nullptr;
    engine::widgets::Text* TimerLabel = nullptr;
    engine::GameObject* TimerPanel = nullptr;
    engine::widgets::Button* ActivateButton = nullptr;

    // Does not collect anything itself. Perform reads the state again and, once the bonus is
    // Collectable, opens the reward dialog.
    void Activate() {
        if (m_Action) {
            m_Action->Perform();
        }
    }

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    std::shared_ptr<TimedBonus> m_Bonus;
    std::shared_ptr<TimedBonusActivator> m_Activator;
    std::shared_ptr<TimedBonusUserAction> m_Action;
    std::shared_ptr<RewardSystem::RewardFormatter> m_Formatter;
};

}  // namespace TimedBonusSystem
