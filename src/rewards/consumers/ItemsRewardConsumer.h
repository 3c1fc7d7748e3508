#pragma once

#include <memory>

#include "core/items/IPremiumItemsNameProcessor.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/model/ItemReward.h"

namespace RewardSystem {

// A premium core item by name; names no catalogue knows are ignored by the processor.
class ItemsRewardConsumer final : public RewardConsumerOf<ItemReward> {
public:
    using Inject = di::Deps<GameCore::IPremiumItemsNameProcessor>;
    explicit ItemsRewardConsumer(di::Required<GameCore::IPremiumItemsNameProcessor> processor)
        : m_Processor(std::move(processor)) {}

protected:
    void Consume(const ItemReward& reward) override { m_Processor->Activate(reward.ItemName()); }

private:
    std::shared_ptr<GameCore::IPremiumItemsNameProcessor> m_Processor;
};

}  // namespace RewardSystem
