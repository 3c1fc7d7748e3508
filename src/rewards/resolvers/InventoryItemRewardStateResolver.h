/*
 * Compares an item reward with what the player holds in the same category, so a different item of
 * equal or higher level makes it useless too.
 */
#pragma once

#include <memory>

#include "core/catalogue/InventoryLibrary.h"
#include "core/items/Inventory.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "rewards/model/ItemReward.h"
#include "rewards/resolvers/IStateResolver.h"

namespace RewardSystem {

// An inventory item is useless when its category already holds its level or more.
class InventoryItemRewardStateResolver final : public StateResolverOf<ItemReward> {
public:
    using Inject = di::Deps<CoreItems::InventoryLibrary, GameCore::Inventory>;
    InventoryItemRewardStateResolver(di::Required<const CoreItems::InventoryLibrary> library,
                                     di::Required<const GameCore::Inventory> inventory)
        : m_Library(std::move(library)), m_Inventory(std::move(inventory)) {}

protected:
    bool IsUseless(const ItemReward& reward) const override {
        const CoreItems::InventoryItemPtr item = m_Library->GetItem(reward.ItemName());
        // The library gives null for a name it does not know, and the reward then stays useful as
        // far as this resolver goes. An equal level counts as held, hence >= and not >.
        return item != nullptr && m_Inventory->GetLevelInCategory(item->Category) >= item->Level;
    }

private:
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
};

}  // namespace RewardSystem
