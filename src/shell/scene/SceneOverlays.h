#pragma once

#include "engine/GameObject.h"

namespace GameView {

class RewardAnimationIconsProviderBehaviour;

// The game scene's overlay layers, in their stacking order (later ones draw over earlier ones).
enum class SceneOverlay : int {
    GameOver = 0,   // the game-over dialogs' pop-up layer
    Dialog = 1,     // the main dialogs' pop-up layer
    Hints = 2,      // the hints layer (its hints controller)
    Animation = 3,  // the parent under which reward animations fly
    Tutorial = 4,   // the tutorial layer (inactive while no tutorial step shows)
};

// What the game scene's objects offer to the services that draw on the overlays.
struct GameSceneObjects {
    engine::GameObject* Root = nullptr;
    engine::GameObject* MainView = nullptr;
    // The three icons reward animations fly to; null when the main view has none.
    RewardAnimationIconsProviderBehaviour* Icons = nullptr;
};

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
