/*
 * Walks an item depth first and feeds each plain item's reward to one shared packer, emptied
 * before and after a build so that nothing carries over.
 */
#include "store/activation/RewardBuilder.h"

#include "store/catalogue/BundleItem.h"

namespace StoreItemsActivation {

RewardSystem::RewardPtr RewardBuilder::Build(const StoreItems::Item& item) {
    m_Packer.Clear();
    Add(item);
    RewardSystem::RewardPtr reward = m_Packer.Get();
    m_Packer.Clear();
    return reward;
}

void RewardBuilder::Add(const StoreItems::Item& item) {
    if (const StoreItems::BundleItem* bundle = item.AsBundle()) {
        for (const StoreItems::ItemPtr& member : bundle->Items()) {
            Add(*member);
        }
        // A bundle's own Reward() is not read.
        return;
    }
    m_Packer.Add(item.Reward());
}

}  // namespace StoreItemsActivation
