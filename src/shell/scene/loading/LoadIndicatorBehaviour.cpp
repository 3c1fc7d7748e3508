/*
 * Applies the visible or invisible look to the overlay and switches its whole object on or off.
 */
#include "shell/scene/loading/LoadIndicatorBehaviour.h"

#include "engine/GameObject.h"
#include "engine/widgets/Image.h"

namespace GameView {

void LoadIndicatorBehaviour::ShowOverlay(bool invisible) {
    if (m_Background) {
        engine::Rgba colour = m_Background->GetColour();
        // Adding 0.5 rounds to the nearest step; the opacity has to stay within 0 to 1 for the
        // result to fit a byte.
        colour.A = invisible ? 0 : static_cast<std::uint8_t>(m_BackgroundOpacity * 255.0f + 0.5f);
        m_Background->SetColour(colour);
    }
    if (m_Animation) {
        m_Animation->SetActive(!invisible);
    }
    // Activated even when invisible, because the overlay must still block input.
    GetGameObject().SetActive(true);
}

void LoadIndicatorBehaviour::HideOverlay() {
    GetGameObject().SetActive(false);
}

}  // namespace GameView
