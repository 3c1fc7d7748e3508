/*
 * Defines the saved form of the purchase totals; a default record, all zeros, means no purchases
 * yet.
 */
#pragma once

#include <cstdint>

#include "frame/save/SaveRecord.h"

namespace Statistics {

// "PurchasesAnalytics" as saved.
struct PurchasesStateRecord {
    double TotalCurrencySpent = 0;
    std::uint32_t TotalInAppsCount = 0;
    std::int64_t LastInAppTimeStamp = 0;
};

SAVE_RECORD(PurchasesStateRecord, TotalCurrencySpent, TotalInAppsCount, LastInAppTimeStamp)

}  // namespace Statistics
