/*
 * Two constructors fix how an item is paid, each leaving the other kind's field at its default.
 */
#include "store/catalogue/Item.h"

#include <utility>

namespace StoreItems {

Item::Item(std::string name, std::string section, RewardSystem::RewardPtr reward, bool isNonConsumable)
    : m_Name(std::move(name)),
      m_Section(std::move(section)),
      m_Reward(std::move(reward)),
      m_NonConsumable(isNonConsumable) {}

// A price of zero given here leaves IsSoftCurrency() false, because that test needs more than
// zero.
Item::Item(std::string name, std::string section, RewardSystem::RewardPtr reward,
           ProjectUtils::BigNumber softCurrencyPrice)
    : m_Name(std::move(name)),
      m_Section(std::move(section)),
      m_Reward(std::move(reward)),
      m_SoftCurrencyPrice(softCurrencyPrice) {}

}  // namespace StoreItems
