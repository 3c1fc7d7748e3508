/*
 * Passes button presses on to the shared bet and then reports its value, zero without a bet.
 */
#include "minigames/slots/screen/BetBehaviour.h"

#include "minigames/slots/dialogs/SlotsDialogTemplates.h"

namespace SlotsView {

void BetBehaviour::IncreaseBet() {
    if (m_Bet) {
        m_Bet->IncreaseBet();
    }
    Raise();
}

void BetBehaviour::DecreaseBet() {
    if (m_Bet) {
        m_Bet->DecreaseBet();
    }
    Raise();
}

void BetBehaviour::MaximizeBet() {
    if (m_Bet) {
        m_Bet->MaximizeBet();
    }
    Raise();
}

void BetBehaviour::Raise() {
    OnBetChanged.Invoke(m_Bet ? m_Bet->CurrentValue() : ProjectUtils::BigNumber::Zero);
}

void MaxBetNotificateBehaviour::IncreaseBet() {
    // At the highest bet the press ends here, dialog or not. Without a bet it goes on to
    // BetControl, which still raises its event.
    if (m_Bet && m_Bet->IsMaximized()) {
        if (m_DialogManager) {
            m_DialogManager->Open(SlotsIntegration::SlotsDialogTemplates::MaxBet.Name);
        }
        return;
    }
    if (BetControl) {
        BetControl->IncreaseBet();
    }
}

}  // namespace SlotsView
