/*
 * Passes each dialog opening on to the hint manager as a Hide; the manager must not be null, since
 * OnOpen calls it with no check of its own.
 */
#include "shell/hints/HintHideDialogHandler.h"

#include <utility>

#include "engine/GameObject.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/scene/GameSceneInstallBehaviour.h"
#include "values/Assert.h"

namespace GameView {

HintHideDialogHandler::HintHideDialogHandler(std::shared_ptr<PopUpHintManager> hintManager)
    : m_HintManager(std::move(hintManager)) {
    DebugUtils::Assert::IsNotNull(m_HintManager);
}

void HintHideDialogHandler::OnOpen(engine::GameObject*, engine::GameObject*) {
    m_HintManager->Hide();
}

}  // namespace GameView
