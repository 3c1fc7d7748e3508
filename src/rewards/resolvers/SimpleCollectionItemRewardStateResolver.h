/*
 * Answers for item rewards out of the houses collection, asked by the item's name, beside the
 * other resolvers of the same kind.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "rewards/model/ItemReward.h"
#include "rewards/resolvers/IStateResolver.h"
#include "rewards/seams/IHousesRewardCollection.h"

namespace RewardSystem {

// Useless once the house or yacht of the name is collected.
class SimpleCollectionItemRewardStateResolver final : public StateResolverOf<ItemReward> {
public:
    using Inject = di::Deps<di::Optional<IHousesRewardCollection>>;
    explicit SimpleCollectionItemRewardStateResolver(di::Optional<IHousesRewardCollection> collection)
        : m_Collection(std::move(collection)) {}

protected:
    bool IsUseless(const ItemReward& reward) const override {
        // The collection is optional: without one the pointer is not followed and the answer is
        // false, which leaves the reward to the other item resolvers.
        return m_Collection && m_Collection->IsCollected(reward.ItemName());
    }

private:
    std::shared_ptr<IHousesRewardCollection> m_Collection;
};

}  // namespace RewardSystem
