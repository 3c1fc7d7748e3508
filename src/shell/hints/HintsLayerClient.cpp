/*
 * Gives the hint manager the hint found in the attached layer and takes it back on detaching, so
 * that the manager keeps no pointer into a layer that is going away.
 */
#include "shell/hints/HintsLayerClient.h"

#include <utility>

#include "engine/GameObject.h"
#include "shell/hints/PopUpHintAnimationBehaviour.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/scene/GameSceneInstallBehaviour.h"
#include "values/Assert.h"

namespace GameView {

HintsLayerClient::HintsLayerClient(std::shared_ptr<PopUpHintManager> hintManager)
    : m_HintManager(std::move(hintManager)) {
    DebugUtils::Assert::IsNotNull(m_HintManager);
}

void HintsLayerClient::Attach(engine::GameObject& layer, const GameSceneObjects&) {
    // The hint is built inactive, so the search has to include inactive objects.
    if (auto* hint = layer.GetComponentInChildren<PopUpHintAnimationBehaviour>(true)) {
        m_HintManager->SetHint(&hint->GetRectTransform());
    }
}

void HintsLayerClient::Detach() {
    m_HintManager->SetHint(nullptr);
}

}  // namespace GameView
