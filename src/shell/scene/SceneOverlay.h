#pragma once

namespace GameView {

// The game scene's overlay layers, in their stacking order (later ones draw over earlier ones).
enum class SceneOverlay : int {
    GameOver = 0,   // the game-over dialogs' pop-up layer
    Dialog = 1,     // the main dialogs' pop-up layer
    Hints = 2,      // the hints layer (its hints controller)
    Animation = 3,  // the parent under which reward animations fly
    Tutorial = 4,   // the tutorial layer (inactive while no tutorial step shows)
};

}  // namespace GameView
