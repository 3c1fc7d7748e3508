/*
 * Holds the captions by which BusinessReader finds the cells of a row, by name and not by
 * position.
 */
#pragma once

#include <string_view>

namespace BusinessSystem {

// The column captions of the table "Business".
struct BusinessConfigKeys {
    static constexpr std::string_view Name = "Name";
    static constexpr std::string_view FirstLevelCost = "FirstLevelCost";
    static constexpr std::string_view FirstLevelIncome = "FirstLevelIncome";
    static constexpr std::string_view FirstUpgradeCost = "FirstUpgradeCost";
    static constexpr std::string_view FirstUpgradeIncomeGrowth = "FirstUpgradeIncomeGrowth";
    static constexpr std::string_view ManagerCost = "ManagerCost";
    // Clock text such as 00:10:00, while IncomeCooldown below is a whole number of seconds.
    static constexpr std::string_view UnlockCooldown = "UnlockCooldown";
    static constexpr std::string_view IncomeCooldown = "IncomeCooldown";
    // The one optional cell: when it does not read, the reader takes 0.
    static constexpr std::string_view UpgradedCarRequirement = "UpgradedCarRequirement";
};

}  // namespace BusinessSystem
