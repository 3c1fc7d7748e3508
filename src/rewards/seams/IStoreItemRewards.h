#pragma once

#include <string_view>

#include "rewards/model/IReward.h"

namespace RewardSystem {

// The store's catalogue as a mail letter needs it: the reward a bought item grants, built as a
// purchase builds it. Implemented by the store, which stands above the rewards.
class IStoreItemRewards {
public:
    virtual ~IStoreItemRewards() = default;
    // None for a name the catalogue does not have.
    virtual RewardPtr BuildItemReward(std::string_view itemName) const = 0;
};

}  // namespace RewardSystem
