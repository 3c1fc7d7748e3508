/*
 * Forwards button presses to the scene transfer, doing nothing when the optional transfer was not
 * supplied.
 */
#include "flow/scenes/SceneButtons.h"

namespace ProjectUtils {

void SceneTransferBehavoiur::OpenNewGameScene() {
    if (m_Transfer) {
        m_Transfer->OpenNewGameScene(true);
    }
}

void SceneTransferBehavoiur::OpenGarageScene() {
    if (m_Transfer) {
        m_Transfer->OpenGarageScene(true);
    }
}

void SceneTransferBehavoiur::OpenGameScene() {
    if (m_Transfer) {
        m_Transfer->OpenGameScene(true);
    }
}

void RestartGameBehaviour::RestartGame() {
    if (m_Transfer) {
        m_Transfer->OpenNewGameScene(true);
    }
}

void RestartGameBehaviour::RestartGameInHardMode() {
    // Both services are checked first, so hard mode is not started without a way to open the game
    // scene after it.
    if (m_Transfer && m_Starter) {
        m_Starter->StartInHardMode();
        m_Transfer->OpenGameScene(true);
    }
}

}  // namespace ProjectUtils
