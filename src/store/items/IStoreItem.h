#pragma once

#include <string>

#include "rewards/model/IReward.h"
#include "store/items/ItemStatus.h"
#include "store/prices/Discount.h"

namespace StoreItemsIntegration {

// A catalogue item as screens show and buy it; every answer is worked out when asked.
class IStoreItem {
public:
    virtual ~IStoreItem() = default;
    virtual const std::string& Name() const = 0;
    virtual ItemStatus Status() = 0;
    virtual std::string FormattedPrice() = 0;
    virtual RewardSystem::RewardPtr GetMainReward() const = 0;
    virtual RewardSystem::RewardPtr GetAdditionalReward() const = 0;
    // Null when there is none.
    virtual RewardSystem::RewardPtr GetOldReward() = 0;
    virtual Discount GetDiscount() = 0;
    virtual void Activate() = 0;
};

}  // namespace StoreItemsIntegration
