/*
 * Keys under which a flight's template path, target and handler calls are matched.
 */
#pragma once

#include <cstdint>

namespace RewardSystem {

enum class AnimationName : std::int32_t {
    Coins = 0,
    Stars = 1,
    SlotsCoins = 2,
    SlotsTickets = 3,
    SlotsStars = 4,
    Tickets = 5,
};

}  // namespace RewardSystem
