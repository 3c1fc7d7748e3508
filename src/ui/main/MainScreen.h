#pragma once

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "shell/scene/GameSceneContent.h"

namespace GameView {

// The game scene as the game shows it: the frame with the top bar, the bottom bar, the speed panel
// and the way back from an open layer in their places; while the main view shows, the waiting
// tasks start from it.
struct MainScreen {
    // What the frame's places are filled with.
    static GameSceneContent Content();
    // The scene's root tree with the screens in it; returns the main view.
    static engine::GameObject& Build(engine::Scene& scene);
};

}  // namespace GameView
