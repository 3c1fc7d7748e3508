/*
 * On a winning reward, runs a timed routine that holds the spin button off while the win panel
 * shows, then swaps it for the bet panel.
 */
#include "minigames/slots/screen/SlotsWinPanelHideBehaviour.h"

#include "engine/routine/Instruction.h"

namespace SlotsView {

void SlotsWinPanelHideBehaviour::OnEnable() {
    if (m_Dispatcher) {
        m_Dispatcher->AddHandler(this);
    }
}

void SlotsWinPanelHideBehaviour::OnDisable() {
    if (m_Dispatcher) {
        m_Dispatcher->RemoveHandler(this);
    }
}

// The reward flights, once they come, are waited for between the two pauses.
void SlotsWinPanelHideBehaviour::OnReward(bool isWinning, const RewardPtr&) {
    if (!isWinning) {
        return;
    }
    // The lambda captures nothing and takes self as a parameter. Parameters are copied into the
    // coroutine's frame, whereas captures would be gone with the temporary lambda at the first
    // pause.
    StartRoutine([](SlotsWinPanelHideBehaviour* self) -> engine::Routine {
        if (self->ActionButton) {
            self->ActionButton->OnStartWinningAnimation();
        }
        co_yield engine::WaitForSeconds{ShowSeconds};
        co_yield engine::WaitForSeconds{AfterFlightSeconds};
        // Checked again, as the pointer may have changed during the pauses.
        if (self->ActionButton) {
            self->ActionButton->OnFinishWinningAnimation();
        }
        if (self->BetPanel) {
            self->BetPanel->SetActive(true);
        }
        if (self->WinPanel) {
            self->WinPanel->SetActive(false);
        }
    }(this));
}

}  // namespace SlotsView
