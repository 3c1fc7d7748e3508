#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/catalogue/RequirementsSet.h"
#include "values/BigNumber.h"

namespace CoreItems {

// An inventory record as the balance table gives it. Records are immutable, shared by every library
// and live item that uses them.
struct InventoryItem {
    std::string Name;
    std::string Category;
    std::string Section;
    std::uint32_t Level = 0;
    // Paid once when the item is taken.
    ProjectUtils::BigNumber OneTimePayment;
    ProjectUtils::BigNumber PaymentPerMonth;
    RequirementsSet Requirements;
};

using InventoryItemPtr = std::shared_ptr<const InventoryItem>;

}  // namespace CoreItems
