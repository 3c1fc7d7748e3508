#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "shell/scene/layers/GameViewLayersContainerBehaviour.h"

namespace GameView {

// On the game scene's root: the main view, and the container the layers open in over it.
class GameViewLayersManagerBehaviour final : public engine::Behaviour {
public:
    void OpenLayer(engine::GameObject& layer);
    void OnOpen();
    void CloseLayer();
    void WillClose();

    GameViewLayersContainerBehaviour* GetContainer() const { return m_ContainerBehaviour; }

    engine::GameObject* m_MainLayer = nullptr;
    engine::GameObject* m_LayersContainer = nullptr;
    engine::EventListeners<>& OnOpenLayer() { return m_OnOpenLayer; }
    engine::EventListeners<>& OnCloseLayer() { return m_OnCloseLayer; }

protected:
    void Awake() override;

private:
    GameViewLayersContainerBehaviour* m_ContainerBehaviour = nullptr;
    engine::Event<> m_OnOpenLayer;
    engine::Event<> m_OnCloseLayer;
};

}  // namespace GameView
