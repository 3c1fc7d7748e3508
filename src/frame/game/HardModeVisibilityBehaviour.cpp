#include "frame/game/HardModeVisibilityBehaviour.h"

namespace ProjectUtils {

void HardModeVisibilityBehaviour::Start() {
    // Without the record the life is a standard one.
    const bool hardMode = m_GameState && m_GameState->HardMode;
    if (m_StandardModeState) {
        m_StandardModeState->SetActive(!hardMode);
    }
    if (m_HardModeState) {
        m_HardModeState->SetActive(hardMode);
    }
}

}  // namespace ProjectUtils
