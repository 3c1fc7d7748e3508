/*
 * Defines the saved form of the reported items: a plain list of their names.
 */
#pragma once

#include <string>
#include <vector>

#include "frame/save/SaveRecord.h"

namespace Statistics {

// "ReportedPurchases" as saved.
struct ReportedPurchasesState {
    std::vector<std::string> PurchasesNames;
};

SAVE_RECORD(ReportedPurchasesState, PurchasesNames)

}  // namespace Statistics
