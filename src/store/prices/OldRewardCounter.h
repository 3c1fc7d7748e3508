#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "platform/payments/IStore.h"
#include "rewards/model/IReward.h"
#include "store/catalogue/Library.h"

namespace StoreItemsIntegration {

// What an item's money would buy at the rate of the first item of its section (tickets packs).
class OldRewardCounter {
public:
    using Inject = di::Deps<StoreItems::Library, IStore>;

    OldRewardCounter(std::shared_ptr<StoreItems::Library> library, std::shared_ptr<IStore> store)
        : m_Library(std::move(library)), m_Store(std::move(store)) {}

    // Null when there is none.
    RewardSystem::RewardPtr EvaluateReward(std::string_view itemName) const;
    // a / b kept to two significant digits by cutting down; 0 when either is 0.
    static double Ratio(double a, double b);

private:
    double PriceOf(const std::string& name) const;

    std::shared_ptr<StoreItems::Library> m_Library;
    std::shared_ptr<IStore> m_Store;
};

}  // namespace StoreItemsIntegration
