/*
 * Turns the restart buttons into scene changes; both services are optional, and without them a
 * press does nothing.
 */
#include "flow/scenes/RestartGameBehaviour.h"

namespace ProjectUtils {

void RestartGameBehaviour::RestartGame() {
    if (m_Transfer) {
        m_Transfer->OpenNewGameScene(true);
    }
}

void RestartGameBehaviour::RestartGameInHardMode() {
    if (m_Transfer && m_Starter) {
        m_Starter->StartInHardMode();
        m_Transfer->OpenGameScene(true);
    }
}

}  // namespace ProjectUtils
