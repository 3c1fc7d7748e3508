/*
 * Decides after each spin whether the player can still afford a bet, and opens the lose dialog if
 * not.
 */
#include "minigames/slots/bet/OpenLoseDialogSlotsHandler.h"

#include "minigames/slots/dialogs/SlotsDialogTemplates.h"

namespace SlotsIntegration {

void OpenLoseDialogSlotsHandler::OnReward(bool isWinning, const SlotsView::RewardPtr&) {
    if (!isWinning && m_DialogManager && !m_Balance->IsEnough(m_Limits->MinValue())) {
        m_DialogManager->Open(SlotsDialogTemplates::Lose.Name);
    }
}

}  // namespace SlotsIntegration
