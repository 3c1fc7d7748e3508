#pragma once

#include "rewards/model/IReward.h"
#include "rewards/model/RewardPacker.h"
#include "store/catalogue/BundleItem.h"

namespace StoreItemsIntegration {

// The reward a screen shows: the item's own, or the merge of a bundle's direct members.
class MainRewardBuilder {
public:
    static RewardSystem::RewardPtr GetMainReward(const StoreItems::Item& item) {
        const StoreItems::BundleItem* bundle = item.AsBundle();
        if (!bundle) {
            return item.Reward();
        }
        RewardSystem::RewardPacker packer;
        for (const StoreItems::ItemPtr& member : bundle->Items()) {
            packer.Add(member->Reward());
        }
        return packer.Get();
    }
};

}  // namespace StoreItemsIntegration
