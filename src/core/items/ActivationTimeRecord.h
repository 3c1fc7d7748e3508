/*
 * Plain data that carries activation dates and dropped items to and from JSON. The member names
 * are the JSON keys, so renaming a member makes older saves lose that value.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace GameCore {

// The "CoreItemsActivationTime" record. A date with a day or month of 0 or less is unknown.
struct DateRecord {
    int Day = 0;
    int Month = 0;
    int Year = 0;
};

struct ActivationTimeEntry {
    std::string ItemName;
    DateRecord ActivationTime;
};

struct DeactivationTimeEntry {
    DateRecord ActivationTime;
    DateRecord DeactivationTime;
    std::string Category;
    // Held as a double, so a very large cost keeps only about 15 significant digits.
    double MonthlyCost = 0;
};

struct ActivationTimeRecord {
    std::vector<ActivationTimeEntry> ActivationTimes;
    std::vector<DeactivationTimeEntry> DeactivationTimes;
};

// A key missing on load takes the member's default: {"Day": 5} reads as month 0, an unknown date.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DateRecord, Day, Month, Year)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ActivationTimeEntry, ItemName, ActivationTime)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DeactivationTimeEntry, ActivationTime, DeactivationTime,
                                                Category, MonthlyCost)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ActivationTimeRecord, ActivationTimes, DeactivationTimes)

}  // namespace GameCore
