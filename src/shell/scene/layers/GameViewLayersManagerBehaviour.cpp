/*
 * Switches between the main view and the layers shown over it. Opening hands the layer to the
 * container and turns the main view off from the completion callback; closing turns the main view
 * on first and then asks the container to hide. Each event fires only when the main view's active
 * flag really changes.
 */
#include "shell/scene/layers/GameViewLayersManagerBehaviour.h"

#include "engine/GameObject.h"
#include "shell/scene/layers/GameViewLayersContainerBehaviour.h"

namespace GameView {

void GameViewLayersManagerBehaviour::Awake() {
    if (m_LayersContainer && !m_ContainerBehaviour) {
        m_ContainerBehaviour = m_LayersContainer->GetComponent<GameViewLayersContainerBehaviour>();
        if (!m_ContainerBehaviour) {
            m_ContainerBehaviour = m_LayersContainer->AddComponent<GameViewLayersContainerBehaviour>();
        }
    }
}

void GameViewLayersManagerBehaviour::OpenLayer(engine::GameObject& layer) {
    if (!m_ContainerBehaviour) {
        return;
    }
    // The callback holds a bare this, so this component must still exist when it runs.
    m_ContainerBehaviour->Show(layer, [this] { OnOpen(); });
}

void GameViewLayersManagerBehaviour::OnOpen() {
    // When one layer replaces another the main view is already off, so no second event is raised.
    if (m_MainLayer && m_MainLayer->IsActiveSelf()) {
        m_MainLayer->SetActive(false);
        m_OnOpenLayer.Invoke();
    }
}

void GameViewLayersManagerBehaviour::CloseLayer() {
    WillClose();
    if (m_ContainerBehaviour) {
        m_ContainerBehaviour->Hide();
    }
}

void GameViewLayersManagerBehaviour::WillClose() {
    if (m_MainLayer && !m_MainLayer->IsActiveSelf()) {
        m_MainLayer->SetActive(true);
        m_OnCloseLayer.Invoke();
    }
}

}  // namespace GameView
