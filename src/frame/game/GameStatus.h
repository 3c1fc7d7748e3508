#pragma once

#include <array>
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

// Every value: a saved number that is none of them is no status.
constexpr std::array<GameStatus, 4> EnumValues(GameStatus) {
    return {GameStatus::None, GameStatus::Active, GameStatus::Finished, GameStatus::Won};
}

}  // namespace ProjectUtils
