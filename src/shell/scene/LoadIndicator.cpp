/*
 * Counts the open requests for the waiting overlay and switches its object on with the first and
 * off with the last.
 */
#include "shell/scene/LoadIndicator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Image.h"

namespace GameView {

void LoadIndicatorBehaviour::ShowOverlay(bool invisible) {
    if (m_Background) {
        engine::Rgba colour = m_Background->GetColour();
        // Adding 0.5 rounds to the nearest step: an opacity of 0.5 gives 128.
        colour.A = invisible ? 0 : static_cast<std::uint8_t>(m_BackgroundOpacity * 255.0f + 0.5f);
        m_Background->SetColour(colour);
    }
    if (m_Animation) {
        m_Animation->SetActive(!invisible);
    }
    GetGameObject().SetActive(true);
}

void LoadIndicatorBehaviour::HideOverlay() {
    GetGameObject().SetActive(false);
}

void DefaultLoadIndicator::Show(bool invisible) {
    // Show, Show, Hide leaves the count at 1 and the overlay up; only the Show that starts from 0
    // decides whether it is invisible.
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
