#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rewards/model/EmptyReward.h"
#include "store/catalogue/Item.h"

namespace StoreItems {

// Grants the rewards of other catalogue items; its own reward is empty and it is always paid.
class BundleItem final : public Item {
public:
    // items holds at least one item.
    BundleItem(std::string name, std::string section, std::vector<ItemPtr> items, bool isNonConsumable)
        : Item(std::move(name), std::move(section), RewardSystem::EmptyReward::Instance(), isNonConsumable),
          m_Items(std::move(items)) {}

    const std::vector<ItemPtr>& Items() const { return m_Items; }
    const BundleItem* AsBundle() const override { return this; }

private:
    std::vector<ItemPtr> m_Items;
};

}  // namespace StoreItems
