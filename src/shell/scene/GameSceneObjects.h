#pragma once

#include "engine/GameObject.h"

namespace GameView {

class RewardAnimationIconsProviderBehaviour;

// What the game scene's objects offer to the services that draw on the overlays.
struct GameSceneObjects {
    engine::GameObject* Root = nullptr;
    engine::GameObject* MainView = nullptr;
    // The three icons reward animations fly to; null when the main view has none.
    RewardAnimationIconsProviderBehaviour* Icons = nullptr;
};

}  // namespace GameView
