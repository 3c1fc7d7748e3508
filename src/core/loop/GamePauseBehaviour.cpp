/*
 * Pauses the ticker when active and resumes it when disabled; m_Paused keeps a disable that had no
 * pause from giving back one held elsewhere.
 */
#include "core/loop/GamePauseBehaviour.h"

namespace GameView {

void GamePauseBehaviour::DoPause() {
    if (m_Ticker) {
        m_Ticker->Pause();
        m_Paused = true;
    }
}

void GamePauseBehaviour::Start() {
    m_Started = true;
    DoPause();
}

void GamePauseBehaviour::OnEnable() {
    // The first activation is paused by Start.
    if (m_Started) {
        DoPause();
    }
}

void GamePauseBehaviour::OnDisable() {
    if (m_Paused) {
        m_Ticker->Resume();
        m_Paused = false;
    }
}

}  // namespace GameView
