/*
 * Asks the guard at each activation and either raises the event or shows the unlock text as a
 * hint.
 */
#include "shell/guards/views/GuardButtonBehaviour.h"

#include <utility>

#include "engine/GameObject.h"
#include "shell/guards/unlock/GuardUnlockInfo.h"
#include "shell/hints/PopUpHintManager.h"

namespace GameView {

void GuardButtonBehaviour::Init(di::Optional<GameCore::Guard> guard, di::Optional<GuardUnlockInfo> unlockInfo,
                                di::Optional<PopUpHintManager> hintsManager) {
    m_Guard = std::move(guard);
    m_UnlockInfo = std::move(unlockInfo);
    m_HintsManager = std::move(hintsManager);
}

void GuardButtonBehaviour::Activate() {
    // Without a guard registry the tag counts as locked.
    if (m_Guard && m_Guard->IsAvailable(m_Tag)) {
        m_OnAvailable.Invoke();
        return;
    }
    if (!m_UnlockInfo || !m_HintsManager) {
        return;
    }
    if (auto description = m_UnlockInfo->GetUnlockDescription(m_Tag)) {
        // Passes the button's own rectangle along, so the hint can be placed by it.
        m_HintsManager->Show(*description, &GetRectTransform(), m_HintLocation, true);
    }
}

}  // namespace GameView
