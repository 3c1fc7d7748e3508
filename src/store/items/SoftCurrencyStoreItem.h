/*
 * Sells one catalogue entry for coins, with the purchase processor as the source of truth. The
 * item stores no status: each Status call asks the processor about ownership and then about the
 * balance, so a change in either shows on the next call. Activate hands the name and price to the
 * same processor, which pays and grants.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "rewards/model/EmptyReward.h"
#include "store/items/IStoreItem.h"
#include "store/purchases/ISoftCurrencyPurchaseProcessor.h"
#include "values/BigNumber.h"

namespace StoreItemsIntegration {

// A coins item: bought on the spot from the balance.
class SoftCurrencyStoreItem final : public IStoreItem {
public:
    using PriceText = std::function<std::string(ProjectUtils::BigNumber)>;

    SoftCurrencyStoreItem(std::string name, ProjectUtils::BigNumber price, RewardSystem::RewardPtr mainReward,
                          std::shared_ptr<ISoftCurrencyPurchaseProcessor> processor, PriceText priceText)
        : m_Name(std::move(name)),
          m_Price(price),
          m_MainReward(std::move(mainReward)),
          m_Processor(std::move(processor)),
          m_PriceText(std::move(priceText)) {}

    const std::string& Name() const override { return m_Name; }
    // Ownership is checked before the balance, so an owned item reads Bought even when the balance
    // is below its price. For a price of 1000, a balance of 999 gives NotAvailable and 1000 gives
    // Ready.
    ItemStatus Status() override {
        if (m_Processor->IsBought(m_Name)) {
            return ItemStatus::Bought;
        }
        return m_Processor->IsEnough(m_Price) ? ItemStatus::Ready : ItemStatus::NotAvailable;
    }
    // An empty PriceText would throw when called, so an item without one shows an empty price.
    std::string FormattedPrice() override { return m_PriceText ? m_PriceText(m_Price) : std::string(); }
    RewardSystem::RewardPtr GetMainReward() const override { return m_MainReward; }
    RewardSystem::RewardPtr GetAdditionalReward() const override {
        return RewardSystem::EmptyReward::Instance();
    }
    RewardSystem::RewardPtr GetOldReward() override { return nullptr; }
    Discount GetDiscount() override { return Discount::NoDiscount(); }
    // No check of the balance here: the processor decides, and a balance that is too low leaves
    // everything as it was.
    void Activate() override { m_Processor->Purchase(m_Name, m_Price); }

private:
    std::string m_Name;
    ProjectUtils::BigNumber m_Price;
    RewardSystem::RewardPtr m_MainReward;
    std::shared_ptr<ISoftCurrencyPurchaseProcessor> m_Processor;
    PriceText m_PriceText;
};

}  // namespace StoreItemsIntegration
