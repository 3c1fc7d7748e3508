#pragma once

#include <cstdint>
#include <string>

#include "platform/culture/Culture.h"

namespace BusinessSystem {

// One row of the table "Business": a business of the chain.
struct BusinessConfig {
    std::string Name;
    double FirstLevelCost = 0.0;
    double FirstLevelIncome = 0.0;
    double FirstUpgradeCost = 0.0;
    double FirstUpgradeIncomeGrowth = 0.0;
    double ManagerCost = 0.0;
    // Real time before the business can be bought, from the purchase of the previous one.
    platform::TimeSpan UnlockCooldown{};
    // One production run; a second stands for a game day.
    platform::TimeSpan IncomeCooldown{};
    // 1-based car of the cars collection whose upgrade the purchase needs; 0 = none.
    std::uint32_t UpgradedCarRequirement = 0;
};

}  // namespace BusinessSystem
