#pragma once

#include <cstdint>

namespace DailyBonus {

// Told after each collection, with the 0-based number of the collected day.
class IDailyBonusHandler {
public:
    virtual ~IDailyBonusHandler() = default;
    virtual void OnActivated(std::uint32_t day) = 0;
};

}  // namespace DailyBonus
