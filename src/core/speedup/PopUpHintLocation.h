#pragma once

namespace GameView {

// Where a pop-up hint shows beside its source.
enum class PopUpHintLocation : int {
    Left = 0,
    Bottom = 1,
    Right = 2,
    Up = 3,
    Center = 4,
};

}  // namespace GameView
