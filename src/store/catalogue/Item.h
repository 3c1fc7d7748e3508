#pragma once

#include <memory>
#include <string>

#include "rewards/model/IReward.h"
#include "values/BigNumber.h"

namespace StoreItems {

class BundleItem;

// One catalogue entry. A price in coins above zero marks a coins item; every other item, bundles
// included, is paid with real money.
class Item {
public:
    // A paid item, priced zero.
    Item(std::string name, std::string section, RewardSystem::RewardPtr reward, bool isNonConsumable);
    // A coins item, never non-consumable.
    Item(std::string name, std::string section, RewardSystem::RewardPtr reward,
         ProjectUtils::BigNumber softCurrencyPrice);
    virtual ~Item() = default;

    const std::string& Name() const { return m_Name; }
    const std::string& Section() const { return m_Section; }
    bool IsNonConsumable() const { return m_NonConsumable; }
    ProjectUtils::BigNumber SoftCurrencyPrice() const { return m_SoftCurrencyPrice; }
    bool IsSoftCurrency() const { return m_SoftCurrencyPrice > ProjectUtils::BigNumber::Zero; }
    const RewardSystem::RewardPtr& Reward() const { return m_Reward; }
    virtual const BundleItem* AsBundle() const { return nullptr; }

private:
    std::string m_Name;
    std::string m_Section;
    RewardSystem::RewardPtr m_Reward;
    bool m_NonConsumable = false;
    ProjectUtils::BigNumber m_SoftCurrencyPrice;
};

using ItemPtr = std::shared_ptr<const Item>;

}  // namespace StoreItems
