/*
 * Passes the name of an item reward on to the cars collection; the base class casts the reward and
 * calls the typed Consume.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/model/ItemReward.h"
#include "rewards/seams/ICarsRewardCollection.h"

namespace RewardSystem {

// Every item reward reaches it; the collection acts only on names it knows.
class CarsCollectionItemRewardConsumer final : public RewardConsumerOf<ItemReward> {
public:
    using Inject = di::Deps<di::Optional<ICarsRewardCollection>>;
    explicit CarsCollectionItemRewardConsumer(di::Optional<ICarsRewardCollection> collection)
        : m_Collection(std::move(collection)) {}

protected:
    void Consume(const ItemReward& reward) override {
        // The collection is an optional dependency, so the pointer may be null; the item is then
        // skipped here and the other item consumers still get it.
        if (m_Collection) {
            m_Collection->Collect(reward.ItemName());
        }
    }

private:
    std::shared_ptr<ICarsRewardCollection> m_Collection;
};

}  // namespace RewardSystem
