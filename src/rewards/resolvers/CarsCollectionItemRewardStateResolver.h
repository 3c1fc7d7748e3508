/*
 * Answers for item rewards out of the car collection, with the item's name as the only link
 * between the two.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "rewards/model/ItemReward.h"
#include "rewards/resolvers/IStateResolver.h"
#include "rewards/seams/ICarsRewardCollection.h"

namespace RewardSystem {

// Useless once the car of the name is collected.
class CarsCollectionItemRewardStateResolver final : public StateResolverOf<ItemReward> {
public:
    using Inject = di::Deps<di::Optional<ICarsRewardCollection>>;
    explicit CarsCollectionItemRewardStateResolver(di::Optional<ICarsRewardCollection> collection)
        : m_Collection(std::move(collection)) {}

protected:
    bool IsUseless(const ItemReward& reward) const override {
        // The collection is optional: when none is bound, the first test stops the expression
        // before the pointer is used, and the reward counts as useful.
        return m_Collection && m_Collection->IsCollected(reward.ItemName());
    }

private:
    std::shared_ptr<ICarsRewardCollection> m_Collection;
};

}  // namespace RewardSystem
