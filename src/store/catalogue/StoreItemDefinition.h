#pragma once

#include <string>
#include <vector>

#include "rewards/model/IReward.h"
#include "values/Decimal.h"

namespace StoreItems {

// One row of the "Store" table while it is read.
struct StoreItemDefinition {
    std::string Name;
    std::string Section;
    // The full product id; empty for a coins item.
    std::string StoreID;
    ProjectUtils::Decimal Price;
    RewardSystem::RewardPtr Reward;
    bool IsNonConsumable = false;
    // Set by the bundle readers only.
    std::vector<std::string> BundledItems;
};

}  // namespace StoreItems
