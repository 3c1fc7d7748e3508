#pragma once

#include <cstdint>

namespace ProjectUtils {

enum class GameStatus : std::int32_t {
    // No life begun yet.
    None = 0,
    Active = 1,
    // The life ended.
    Finished = 2,
    // The rocket flight won the game.
    Won = 3,
};

}  // namespace ProjectUtils
