/*
 * Shows the tickets waiting for invited friends and grants them when the button is pressed. Init
 * has to supply the manager and the action before Start, which only reads from them; the grant
 * itself happens in ConsumeReward.
 */
#include "rewards/invite/InviteRewardDialogBehaviour.h"

#include <cstdint>
#include <string>

#include "shell/dialogs/ITicketsRewardDialog.h"
#include "util/localization/LocalizedFormat.h"
#include "util/text/PluralNoun.h"

namespace InviteSystem {

void InviteRewardDialogBehaviour::Init(std::shared_ptr<InvitesManager> invites,
                                       std::shared_ptr<ConsumeRewardUserAction> action,
                                       di::Optional<LocalizationUtils::Localization> localization) {
    m_InvitesManager = std::move(invites);
    m_UserAction = std::move(action);
    m_Localization = std::move(localization);
}

void InviteRewardDialogBehaviour::Start() {
    if (!m_InvitesManager || !m_UserAction) {
        return;
    }
    if (MessageLabel != nullptr && m_Localization) {
        // This is the count of all friends, rewarded ones included, while the tickets below cover
        // only the pending ones. With 7 friends and 5 rewarded, the message speaks of 7 and the
        // tickets are those of friends 6 and 7.
        MessageLabel->SetText(LocalizationUtils::LocalizedFormat(m_Localization, MessageFormat)
                                  .ToString({TextUtils::PluralNoun(m_InvitesManager->InvitesCount())}));
    }
    const std::uint32_t tickets = m_UserAction->GetTotalTickets();
    if (auto* view =
            TicketsReward ? TicketsReward->GetComponent<GameView::ITicketsRewardDialog>() : nullptr) {
        view->SetTicketsCount(tickets);
    } else if (TicketsLabel != nullptr) {
        TicketsLabel->SetText(std::to_string(tickets));
    }
}

void InviteRewardDialogBehaviour::ConsumeReward() {
    // The pending reward is checked again at the press, so with nothing left to grant the button
    // merely closes the dialog.
    if (m_UserAction && m_InvitesManager->HasReward()) {
        m_UserAction->Consume();
    }
    if (DialogPresenter != nullptr) {
        DialogPresenter->Close();
    }
}

}  // namespace InviteSystem
