#pragma once

namespace GameView {

// How a layer came to be shown by one opening.
enum class GameLayerState : int {
    Created = 0,    // its object was made by this opening
    Activated = 1,  // it existed and is brought back
    Active = 2,     // it already was the current layer
};

}  // namespace GameView
