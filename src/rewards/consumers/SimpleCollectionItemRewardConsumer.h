/*
 * Passes the name of an item reward on to the houses collection; the base class casts the reward
 * and calls the typed Consume.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/model/ItemReward.h"
#include "rewards/seams/IHousesRewardCollection.h"

namespace RewardSystem {

// Every item reward reaches it; the collection acts only on names it knows.
class SimpleCollectionItemRewardConsumer final : public RewardConsumerOf<ItemReward> {
public:
    using Inject = di::Deps<di::Optional<IHousesRewardCollection>>;
    explicit SimpleCollectionItemRewardConsumer(di::Optional<IHousesRewardCollection> collection)
        : m_Collection(std::move(collection)) {}

protected:
    void Consume(const ItemReward& reward) override {
        // The pointer may be null, as the collection is an optional dependency; the reward then
        // does nothing here while the other item consumers still run.
        if (m_Collection) {
            m_Collection->Collect(reward.ItemName());
        }
    }

private:
    std::shared_ptr<IHousesRewardCollection> m_Collection;
};

}  // namespace RewardSystem
