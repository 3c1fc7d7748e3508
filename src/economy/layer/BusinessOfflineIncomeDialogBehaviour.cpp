/*
 * Shows the waiting reward when the dialog is enabled and pays it out on the button. Activate
 * first claims the reward and launches the coins, then starts a routine that closes the dialog
 * once the launcher stops animating.
 */
#include "economy/layer/BusinessOfflineIncomeDialogBehaviour.h"

#include "engine/routine/Routine.h"

namespace BusinessSystem::UI {

void BusinessManagerOfflineIncomeDialogBehaviour::Init(di::Optional<OfflineIncomeConsumer> consumer,
                                                       di::Optional<RewardSystem::RewardFormatter> formatter,
                                                       di::Optional<RewardSystem::AnimationLauncher> launcher,
                                                       di::Optional<GameView::IDialogPresenter> presenter,
                                                       di::Optional<ProjectUtils::UpdateDispatcher> updates) {
    m_Consumer = std::move(consumer);
    m_Formatter = std::move(formatter);
    m_Launcher = std::move(launcher);
    m_Presenter = std::move(presenter);
    m_UpdateDispatcher = std::move(updates);
}

void BusinessManagerOfflineIncomeDialogBehaviour::OnEnable() {
    if (!RewardLabel) {
        return;
    }
    RewardLabel->SetText(m_Consumer && m_Formatter ? m_Formatter->Print(*m_Consumer->GetReward())
                                                   : std::string());
}

void BusinessManagerOfflineIncomeDialogBehaviour::Activate() {
    // With no reward left the tap skips the payout and only closes the dialog.
    if (m_Consumer && m_Consumer->HasReward()) {
        m_Consumer->Activate();
        if (m_UpdateDispatcher) {
            m_UpdateDispatcher->Post();
        }
        if (m_Launcher) {
            m_Launcher->Launch(RewardSystem::AnimationName::Coins, AnimationSource, 1.0f);
        }
    }
    if (m_Closing) {
        return;
    }
    // A further tap while the routine waits returns above, so Close is not asked for twice.
    m_Closing = true;
    // The pointer goes in as a parameter, which the coroutine frame copies; a capture would die
    // with this temporary lambda.
    StartRoutine([](BusinessManagerOfflineIncomeDialogBehaviour* self) -> engine::Routine {
        while (self->m_Launcher && self->m_Launcher->IsAnimating()) {
            co_yield engine::NextFrame{};
        }
        if (self->m_Presenter) {
            self->m_Presenter->Close();
        }
    }(this));
}

}  // namespace BusinessSystem::UI
