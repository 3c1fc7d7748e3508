#pragma once

#include <cstdint>

namespace TimedBonusSystem {

// The collection counts with an attribution milestone: [Start, Start + Count).
struct AppsFlyerTimedBonusStatisticsSettings {
    std::uint32_t Start = 2;
    std::uint32_t Count = 4;

    bool Contains(std::uint32_t value) const { return value >= Start && value - Start < Count; }
};

}  // namespace TimedBonusSystem
