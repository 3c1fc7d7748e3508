#pragma once

#include <memory>
#include <string_view>

#include "economy/managers/BusinessManagerStoreItemSelector.h"
#include "economy/managers/MegaManagerPurchaseSettings.h"
#include "economy/model/BusinessManager.h"
#include "rewards/model/IReward.h"
#include "store/activation/IActivationHandler.h"
#include "store/catalogue/Item.h"

namespace BusinessSystem {

// Delivers a bought store item to the business selected in the manager dialog: its mega manager,
// or the news that the auto-collect booster was bought for it. The store calls it after every
// granted item.
class BusinessMegaManagerActivationHandler final : public StoreItemsActivation::IActivationHandler {
public:
    BusinessMegaManagerActivationHandler(std::shared_ptr<const BusinessManagerStoreItemSelector> selector,
                                         std::shared_ptr<MegaManagerPurchaseSettings> settings,
                                         std::shared_ptr<const BusinessManager> manager);

    void OnActivated(const StoreItems::Item& item) override { OnActivated(item.Name(), item.Reward().get()); }
    void OnActivated(std::string_view itemName, const RewardSystem::IReward* reward);

private:
    std::shared_ptr<const BusinessManagerStoreItemSelector> m_Selector;
    std::shared_ptr<MegaManagerPurchaseSettings> m_Settings;
    std::shared_ptr<const BusinessManager> m_Manager;
};

}  // namespace BusinessSystem
