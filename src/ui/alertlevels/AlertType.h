#pragma once

#include <cstdint>

namespace GameView {

// The kinds of warning the game shows the player.
enum class AlertType : std::int32_t {
    LifeTime = 0,
    Welfare = 1,
    Items = 2,
    Balance = 3,
    ExpensiveItem = 4,
};

}  // namespace GameView
