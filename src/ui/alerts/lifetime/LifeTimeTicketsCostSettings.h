#pragma once

#include <cstdint>

namespace GameView {

// The tickets a life-time video costs instead: the start cost, plus one from the start age and one
// more for every further period of years.
struct LifeTimeTicketsCostSettings {
    std::uint32_t StartCost = 2;
    std::uint32_t CostIncreaseStartAge = 50;
    std::uint32_t CostIncreasePeriod = 10;

    std::uint32_t GetCost(std::uint32_t age) const;
};

}  // namespace GameView
