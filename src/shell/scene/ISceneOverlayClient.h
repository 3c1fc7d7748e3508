#pragma once

#include "engine/GameObject.h"
#include "shell/scene/GameSceneObjects.h"
#include "shell/scene/SceneOverlay.h"

namespace GameView {

// A service that draws on one overlay of the game scene. The scene attaches it when it starts,
// handing it the overlay's object (for dialog layers the "PopUpLayer" under it), and detaches it
// when it goes. Bound as ISceneOverlayClient by the service's own installer.
class ISceneOverlayClient {
public:
    virtual ~ISceneOverlayClient() = default;
    virtual SceneOverlay Overlay() const = 0;
    virtual void Attach(engine::GameObject& layer, const GameSceneObjects& scene) = 0;
    virtual void Detach() = 0;
};

}  // namespace GameView
