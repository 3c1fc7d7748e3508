#pragma once

#include <string>

#include "values/Decimal.h"

namespace StoreItemsIntegration {

// A paid catalogue item as the payment layer lists it.
struct ProductDefinition {
    std::string Name;
    std::string Section;
    std::string AppStoreID;
    std::string GooglePlayID;
    ProjectUtils::Decimal OfflinePrice;
    bool IsNonConsumable = false;
    // Priced 0 or less in the table: kept for old purchases, never offered.
    bool IsObsolete = false;

    const std::string& GetCurrentStoreID() const { return GooglePlayID; }
};

}  // namespace StoreItemsIntegration
