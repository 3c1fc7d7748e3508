/*
 * Switches the two state objects in opposite directions from one guard reading; either may be null
 * and is then skipped.
 */
#include "shell/guards/views/GuardStateBehaviour.h"

#include "engine/GameObject.h"

namespace GameView {

void GuardStateBehaviour::UpdateView(bool) {
    const bool available = IsTagAvailable();
    if (m_AvailableState) {
        m_AvailableState->SetActive(available);
    }
    if (m_LockedState) {
        m_LockedState->SetActive(!available);
    }
}

}  // namespace GameView
