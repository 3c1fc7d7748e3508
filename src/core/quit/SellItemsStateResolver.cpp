/*
 * Answers two separate questions about selling held items, both from the live inventory. One
 * judges a single item against the others of its category, the other lists a category while
 * keeping the level that the dependencies require there.
 */
#include "core/quit/SellItemsStateResolver.h"

#include <algorithm>

#include "core/items/IInventoryItem.h"
#include "core/items/IOneTimePaidItem.h"
#include "values/Assert.h"

namespace GameCore {

namespace {

bool HasPrice(const InventoryItemPtr& item) {
    const auto* paid = dynamic_cast<const IOneTimePaidItem*>(item.get());
    return paid != nullptr && paid->OneTimePayment() > ProjectUtils::BigNumber::Zero;
}

}  // namespace

SellItemsStateResolver::SellItemsStateResolver(std::shared_ptr<const DependencySet> dependencies,
                                               std::shared_ptr<const Inventory> inventory)
    : m_Dependencies(std::move(dependencies)), m_Inventory(std::move(inventory)) {
    DebugUtils::Assert::IsNotNull(m_Dependencies);
    DebugUtils::Assert::IsNotNull(m_Inventory);
}

bool SellItemsStateResolver::CouldBeSold(std::string_view itemName) const {
    const InventoryItemPtr item = m_Inventory->GetItem(itemName);
    if (!item || !HasPrice(item)) {
        return false;
    }
    const auto items = m_Inventory->GetItemsInCategory(item->Category());
    // With levels 1 and 3 held, only the level 1 item passes; with two different items of level 3,
    // both do. The name test keeps the item from counting as its own replacement.
    return items.size() >= 2 && std::any_of(items.begin(), items.end(), [&](const InventoryItemPtr& other) {
               return other->Name() != item->Name() && other->Level() >= item->Level();
           });
}

std::vector<InventoryItemPtr> SellItemsStateResolver::GetItemsForSelling(std::string_view category) const {
    const auto items = m_Inventory->GetItemsInCategory(category);
    const std::uint32_t required = m_Dependencies->GetRequiredLevel(category);
    // Items without a price count here too, since they also keep the level met.
    const auto meeting = std::count_if(
        items.begin(), items.end(), [&](const InventoryItemPtr& item) { return item->Level() >= required; });
    // Required 2 with levels 1 and 2 held leaves one item meeting it, so only level 1 is listed;
    // levels 2 and 3 are both listed. A required level of 0 protects nothing.
    const bool keepOne = required != 0 && meeting <= 1;
    std::vector<InventoryItemPtr> result;
    for (const InventoryItemPtr& item : items) {
        if (HasPrice(item) && (!keepOne || item->Level() < required)) {
            result.push_back(item);
        }
    }
    return result;
}

}  // namespace GameCore
