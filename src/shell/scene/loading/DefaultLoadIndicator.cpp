/*
 * Counts requests and touches the overlay only when the count leaves or returns to zero.
 */
#include "shell/scene/loading/DefaultLoadIndicator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace GameView {

void DefaultLoadIndicator::Show(bool invisible) {
    // The count rises even with no overlay attached, so the matching Hide still balances.
    if (m_ShowCounters++ == 0 && m_Behaviour) {
        m_Behaviour->ShowOverlay(invisible);
    }
}

void DefaultLoadIndicator::Hide() {
    if (m_ShowCounters == 0) {
        engine::Log::Warning("Load indicator hidden more often than shown");
        return;
    }
    if (m_ShowCounters-- == 1 && m_Behaviour) {
        m_Behaviour->HideOverlay();
    }
}

}  // namespace GameView
