/*
 * Connects a scene's overlay object to the dialog presenter: attaching hands the presenter a
 * pop-up layer, detaching takes it back. The attached layer is remembered, so that detaching
 * withdraws this client's own layer and leaves another one in place.
 */
#include "shell/dialogs/layer/DialogLayerClient.h"

#include <utility>

#include "shell/dialogs/layer/DialogLayer.h"
#include "values/Assert.h"

namespace GameView {

DialogLayerClient::DialogLayerClient(std::shared_ptr<DefaultDialogPresenter> presenter, SceneOverlay overlay)
    : m_Presenter(std::move(presenter)), m_Overlay(overlay) {
    DebugUtils::Assert::IsTrue(m_Presenter != nullptr);
}

void DialogLayerClient::Attach(engine::GameObject& layer, const GameSceneObjects& scene) {
    // An object that is a layer already is used again, since building twice would add a second
    // background and blocker.
    PopUpBehaviour* popUp = layer.GetComponent<PopUpBehaviour>();
    if (!popUp) {
        popUp = BuildDialogLayer(layer);
    }
    m_Attached = popUp;
    m_Presenter->SetLayer(popUp);
}

void DialogLayerClient::Detach() {
    // A newer scene may have attached its own layer already.
    if (m_Attached && m_Presenter->GetLayer() == m_Attached) {
        m_Presenter->SetLayer(nullptr);
    }
    m_Attached = nullptr;
}

}  // namespace GameView
