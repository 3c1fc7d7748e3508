#pragma once

#include <memory>

#include "di/Deps.h"
#include "rewards/resolvers/StateResolver.h"
#include "store/activation/ActivatedItemsSet.h"
#include "store/catalogue/Item.h"

namespace StoreItemsActivation {

// An item is bought when it is non-consumable and was granted, or when its reward would do
// nothing now; a bundle also when every member is bought.
class StoreItemsStateResolver {
public:
    using Inject = di::Deps<RewardSystem::StateResolver, StoreItems::ActivatedItemsSet>;

    StoreItemsStateResolver(std::shared_ptr<RewardSystem::StateResolver> rewardStateResolver,
                            std::shared_ptr<StoreItems::ActivatedItemsSet> activatedItems)
        : m_RewardStateResolver(std::move(rewardStateResolver)),
          m_ActivatedItems(std::move(activatedItems)) {}

    bool IsBought(const StoreItems::Item& item) const;

private:
    bool IsSingleBought(const StoreItems::Item& item) const;

    std::shared_ptr<RewardSystem::StateResolver> m_RewardStateResolver;
    std::shared_ptr<StoreItems::ActivatedItemsSet> m_ActivatedItems;
};

}  // namespace StoreItemsActivation
