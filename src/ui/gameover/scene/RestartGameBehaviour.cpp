/*
 * Passes restart requests on to the injected scene transfer.
 */
#include "ui/gameover/scene/RestartGameBehaviour.h"

namespace GameView {

void RestartGameBehaviour::RestartGame() {
    if (m_Transfer) {
        m_Transfer->OpenNewGameScene(true);
    }
}

void RestartGameBehaviour::RestartGameInHardMode() {
    if (m_Transfer && m_Starter) {
        // The hard-mode life is started first, so that the game scene opens after it.
        m_Starter->StartInHardMode();
        m_Transfer->OpenGameScene(true);
    }
}

}  // namespace GameView
