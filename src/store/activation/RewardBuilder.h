#pragma once

#include "rewards/model/IReward.h"
#include "rewards/model/RewardPacker.h"
#include "store/catalogue/Item.h"

namespace StoreItemsActivation {

// What a grant hands to the reward model: the item's reward, or for a bundle the merged rewards
// of its members, nested bundles unpacked.
class RewardBuilder {
public:
    RewardSystem::RewardPtr Build(const StoreItems::Item& item);

private:
    void Add(const StoreItems::Item& item);

    RewardSystem::RewardPacker m_Packer;
};

}  // namespace StoreItemsActivation
