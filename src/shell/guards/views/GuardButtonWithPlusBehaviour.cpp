/*
 * Applies one guard answer to both widgets, without animation.
 */
#include "shell/guards/views/GuardButtonWithPlusBehaviour.h"

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"

namespace GameView {

void GuardButtonWithPlusBehaviour::UpdateView(bool) {
    const bool available = IsTagAvailable();
    // The button stays visible when locked; only the icon disappears.
    if (m_Button) {
        m_Button->SetInteractable(available);
    }
    if (m_PlusIcon) {
        m_PlusIcon->SetActive(available);
    }
}

}  // namespace GameView
