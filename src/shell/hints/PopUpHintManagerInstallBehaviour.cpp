#include "shell/hints/PopUpHintManagerInstallBehaviour.h"

#include "shell/hints/PopUpHintManager.h"

namespace GameView {

void PopUpHintManagerInstallBehaviour::Init(di::Optional<PopUpHintManager> manager) {
    if (manager && m_Hint) {
        manager->SetHint(&m_Hint->GetRectTransform());
    }
}

}  // namespace GameView
