/*
 * Shows one of two looks by the guard's answer and turns a tap into either the scene change or a
 * hint on the button.
 */
#include "meta/entry/MetaTransferBehaviour.h"

#include <string>

namespace MetaGame {

void MetaTransferBehaviour::UpdateView(bool) {
    const bool available = IsAvailable();
    if (AvailableState && AvailableState->IsActiveSelf() != available) {
        AvailableState->SetActive(available);
    }
    // The test is for equality because this look is the inverse: equal means it is wrong.
    // SetActive runs only on a change.
    if (LockedState && LockedState->IsActiveSelf() == available) {
        LockedState->SetActive(!available);
    }
}

void MetaTransferBehaviour::OpenMeta() {
    if (IsAvailable()) {
        if (m_Opener) {
            m_Opener->OpenMetaScene();
        }
        return;
    }
    ShowUnlockHint();
}

void MetaTransferBehaviour::ShowUnlockHint() {
    if (!m_UnlockInfo || !m_Hints) {
        return;
    }
    // Without a description no hint appears.
    if (const auto text = m_UnlockInfo->GetUnlockDescription(GuardTag)) {
        m_Hints->Show(*text, &GetGameObject().GetRectTransform(), GameView::PopUpHintLocation::Up, true);
    }
}

}  // namespace MetaGame
