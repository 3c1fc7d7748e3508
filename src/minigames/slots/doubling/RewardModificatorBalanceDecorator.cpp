/*
 * Decides at the end of a spin whether the reward is paid at once or held for a dialog. A held
 * reward goes to the modification manager, and the dialog then pays it from there.
 */
#include "minigames/slots/doubling/RewardModificatorBalanceDecorator.h"

#include "minigames/slots/dialogs/SlotsDialogTemplates.h"

namespace SlotsIntegration {

using SlotsView::RewardPtr;

void RewardModificatorBalanceDecorator::Reward(bool isWinning, RewardPtr reward) {
    // Without a dialog to show nobody would pay a held reward; a second one never replaces the first.
    if (!isWinning || !m_DialogManager || m_ModificationManager->HasReward() || !ShouldOpenDialog(reward)) {
        m_Balance->Reward(isWinning, std::move(reward));
        return;
    }
    // Held before the dialog opens, because the dialog's behaviour reads the reward from the
    // manager when it starts.
    m_ModificationManager->Start(reward);
    if (m_DialogManager->Open(GetDialogName(reward)) == nullptr) {
        // No dialog opened, so the reward is paid plain here; left held, it would keep IsAvailable
        // false and block further spins.
        m_ModificationManager->ConsumeReward();
    }
}

bool RewardModificatorBalanceDecorator::ShouldOpenDialog(const RewardPtr& reward) const {
    // A big win needs no condition; other rewards are judged by the last bet placed.
    return dynamic_cast<const SlotsView::BigWinReward*>(reward.get()) != nullptr ||
           m_ModificationManager->IsModificationAvailable(m_Bet, reward);
}

std::string_view RewardModificatorBalanceDecorator::GetDialogName(const RewardPtr& reward) const {
    if (dynamic_cast<const SlotsView::BigWinReward*>(reward.get()) != nullptr) {
        return SlotsDialogTemplates::BigWin.Name;
    }
    return SlotsDialogTemplates::RewardModificator.Name;
}

}  // namespace SlotsIntegration
