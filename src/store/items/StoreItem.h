/*
 * Shows a real-money item whose price and product come from a store that may finish loading after
 * the item was made. There is no subscription: the item looks for its product when it is built and
 * again when asked for its status, price or old reward. Activate only starts a purchase, and
 * ownership is read back from the manager.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/payments/IPurchaseProcessor.h"
#include "platform/payments/IStore.h"
#include "rewards/model/EmptyReward.h"
#include "store/activation/StoreItemsManager.h"
#include "store/items/IStoreItem.h"
#include "store/prices/DiscountCounter.h"
#include "store/prices/IPriceFormatter.h"
#include "store/prices/OldRewardCounter.h"

namespace StoreItemsIntegration {

// A paid item: Loading until its product arrives, granted only once the payment layer reports
// a completed payment.
class StoreItem final : public IStoreItem {
public:
    // Only Store may be null, which leaves the item without a product. The other services are
    // called without a check.
    struct Services {
        std::shared_ptr<IStore> Store;
        std::shared_ptr<IPurchaseProcessor> Processor;
        std::shared_ptr<StoreItemsActivation::StoreItemsManager> Manager;
        std::shared_ptr<DiscountCounter> Discounts;
        std::shared_ptr<OldRewardCounter> OldRewards;
        std::shared_ptr<IPriceFormatter> PriceFormatter;
    };

    StoreItem(std::string name, RewardSystem::RewardPtr mainReward, Services services)
        : m_Name(std::move(name)), m_MainReward(std::move(mainReward)), m_Services(std::move(services)) {
        // An item made after the store has loaded has its product from the start.
        Refresh();
    }

    const std::string& Name() const override { return m_Name; }
    ItemStatus Status() override {
        Refresh();
        // Checked before the product, so an owned item reads Bought even while the store is still
        // loading.
        if (m_Services.Manager->IsBought(m_Name)) {
            return ItemStatus::Bought;
        }
        return m_Product ? ItemStatus::Ready : ItemStatus::Loading;
    }
    std::string FormattedPrice() override {
        Refresh();
        return m_Product ? m_Services.PriceFormatter->Format(m_Product->Price()) : std::string();
    }
    RewardSystem::RewardPtr GetMainReward() const override { return m_MainReward; }
    RewardSystem::RewardPtr GetAdditionalReward() const override {
        return RewardSystem::EmptyReward::Instance();
    }
    // Null until the product is there, as the price is empty until then.
    RewardSystem::RewardPtr GetOldReward() override {
        Refresh();
        return m_Product ? m_Services.OldRewards->EvaluateReward(m_Name) : nullptr;
    }
    Discount GetDiscount() override { return m_Services.Discounts->EvaluateDiscount(m_Name); }
    // The completion is null, because the item keeps nothing to update when the purchase ends; the
    // next Status call asks the manager.
    void Activate() override { m_Services.Processor->Purchase(m_Name, nullptr); }

private:
    // Once found, the product is kept and not fetched again. A lookup that returns null is
    // repeated on the next call, and until one succeeds the status stays Loading.
    void Refresh() {
        if (!m_Product && m_Services.Store && m_Services.Store->IsLoaded()) {
            m_Product = m_Services.Store->GetProduct(m_Name);
        }
    }

    std::string m_Name;
    RewardSystem::RewardPtr m_MainReward;
    Services m_Services;
    std::shared_ptr<const IProduct> m_Product;
};

}  // namespace StoreItemsIntegration
