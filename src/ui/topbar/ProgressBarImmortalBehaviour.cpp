/*
 * Shows one of two objects depending on whether the booster is active, and leaves both as they are
 * when there is no booster manager.
 */
#include "ui/topbar/ProgressBarImmortalBehaviour.h"

namespace GameTopBar {

void ProgressBarImmortalBehaviour::UpdateView(bool) {
    if (!m_BoosterManager) {
        return;
    }
    const bool immortal = m_BoosterManager->IsActive(ImmortalBooster);
    if (m_EnableObject) {
        m_EnableObject->SetActive(immortal);
    }
    if (m_DisableObject) {
        m_DisableObject->SetActive(!immortal);
    }
}

}  // namespace GameTopBar
