/*
 * Passes the transform of the scene's hint to the manager on injection, and does nothing if either
 * is absent.
 */
#include "shell/hints/PopUpHintManagerInstallBehaviour.h"

#include "engine/GameObject.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/scene/GameSceneInstallBehaviour.h"

namespace GameView {

void PopUpHintManagerInstallBehaviour::Init(di::Optional<PopUpHintManager> manager) {
    if (manager && m_Hint) {
        manager->SetHint(&m_Hint->GetRectTransform());
    }
}

}  // namespace GameView
