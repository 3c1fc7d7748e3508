#pragma once

#include <functional>
#include <string_view>

#include "engine/GameObject.h"

namespace GameView {

// What the game's screens put into the game scene's frame: the templates of its places (an empty
// path leaves a place empty) and what the main view itself carries. The frame makes each where and
// when it builds that place.
struct GameSceneContent {
    // On the main view before its strips.
    std::function<void(engine::GameObject& mainView)> MainView;
    // Fills "Canvas/MainView/TopBar".
    std::string_view TopBar;
    // Fills "Canvas/MainView/Bottom".
    std::string_view Bottom;
    // Centred under the top bar, over the content.
    std::string_view UnderTopBar;
    // On the canvas over the layers: what shows over an open layer.
    std::string_view OverLayers;
};

}  // namespace GameView
