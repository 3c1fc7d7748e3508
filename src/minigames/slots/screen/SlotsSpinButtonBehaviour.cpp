/*
 * Derives the button's state and caption from the two flags and the controller.
 */
#include "minigames/slots/screen/SlotsSpinButtonBehaviour.h"

#include <string>

namespace SlotsView {

void SlotsSpinButtonBehaviour::UpdateButton() {
    if (!Button) {
        return;
    }
    const bool available = m_Controller && m_Controller->IsAvailable();
    // A running spin keeps the button usable even when another spin is unaffordable, because it
    // then stops the reels.
    Button->SetInteractableAndUpdateState(m_IsSpinning || (available && !m_IsWinningAnimation));
    if (m_Localization) {
        const std::string_view key = m_IsSpinning ? StopKey : SpinKey;
        // A missing translation shows the key itself.
        Button->SetText(m_Localization->Translate(key).value_or(std::string(key)));
    }
}

}  // namespace SlotsView
