#include "meta/entry/MetaTransferBehaviour.h"

#include <string>

namespace MetaGame {

void MetaTransferBehaviour::UpdateView(bool) {
    const bool available = IsAvailable();
    if (m_AvailableState && m_AvailableState->IsActiveSelf() != available) {
        m_AvailableState->SetActive(available);
    }
    if (m_LockedState && m_LockedState->IsActiveSelf() == available) {
        m_LockedState->SetActive(!available);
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
    if (const auto text = m_UnlockInfo->GetUnlockDescription(GuardTag)) {
        m_Hints->Show(*text, &GetGameObject().GetRectTransform(), GameView::PopUpHintLocation::Up, true);
    }
}

}  // namespace MetaGame
