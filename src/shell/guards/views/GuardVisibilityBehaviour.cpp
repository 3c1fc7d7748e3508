/*
 * Switches one target by comparing the guard's state with the flag that inverts it.
 */
#include "shell/guards/views/GuardVisibilityBehaviour.h"

#include "engine/GameObject.h"

namespace GameView {

void GuardVisibilityBehaviour::UpdateView(bool) {
    if (m_Target) {
        m_Target->SetActive(IsTagAvailable() != m_VisibleWhenNotAvailable);
    }
}

}  // namespace GameView
