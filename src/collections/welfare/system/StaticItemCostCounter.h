/*
 * Asks the plain table cost, whatever the state of the life, for games whose prices do not follow
 * the job.
 */
#pragma once

#include "collections/welfare/system/IItemCostCounter.h"

namespace WelfareSystem {

// The table's price.
class StaticItemCostCounter final : public IItemCostCounter {
public:
    ProjectUtils::BigNumber GetCost(const WelfareItems::Item& item) const override { return item.Cost(); }
};

}  // namespace WelfareSystem
