#pragma once

namespace GameView {

// How fast game days run. Saved by name.
enum class GameSpeed : int {
    Another = -1,
    Zero = 0,
    Normal = 1,
    First = 2,
};

}  // namespace GameView
