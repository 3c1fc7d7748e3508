#pragma once

#include "collections/welfare/catalogue/Item.h"
#include "values/BigNumber.h"

namespace WelfareSystem {

// The price asked for a service of the table.
class IItemCostCounter {
public:
    virtual ~IItemCostCounter() = default;
    virtual ProjectUtils::BigNumber GetCost(const WelfareItems::Item& item) const = 0;
};

}  // namespace WelfareSystem
