#pragma once

namespace GameCore {

// How the player took the last chance.
enum class ResurrectionSource : int {
    Video = 0,
    InApp = 1,
};

}  // namespace GameCore
