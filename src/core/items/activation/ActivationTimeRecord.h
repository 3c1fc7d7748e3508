#pragma once

#include <string>
#include <vector>

#include "core/items/activation/ActivationTime.h"
#include "frame/save/SaveRecord.h"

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
    double MonthlyCost = 0;
};

struct ActivationTimeRecord {
    std::vector<ActivationTimeEntry> ActivationTimes;
    std::vector<DeactivationTimeEntry> DeactivationTimes;
};

// The entries' members in the order saves have always had them.
SAVE_RECORD(DateRecord, Day, Month, Year)
SAVE_RECORD(ActivationTimeEntry, ActivationTime, ItemName)
SAVE_RECORD(DeactivationTimeEntry, ActivationTime, Category, DeactivationTime, MonthlyCost)
SAVE_RECORD(ActivationTimeRecord, ActivationTimes, DeactivationTimes)

}  // namespace GameCore
