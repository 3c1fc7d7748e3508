/*
 * Makes room in a category before an inventory item is stored, by sending the item held there
 * through the whole chain as a drop.
 */
#include "core/items/processors/UniqueCategoryItemsProcessor.h"

#include <memory>
#include <utility>

#include "core/items/IInventoryItem.h"
#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"
#include "values/Assert.h"

namespace GameCore {

UniqueCategoryItemsProcessor::UniqueCategoryItemsProcessor(std::shared_ptr<const Inventory> inventory,
                                                           std::weak_ptr<IItemsProcessor> root)
    : m_Inventory(std::move(inventory)), m_ItemsProcessor(std::move(root)) {
    DebugUtils::Assert::IsNotNull(m_Inventory.get());
}

void UniqueCategoryItemsProcessor::Activate(const ItemPtr& item) {
    if (!std::dynamic_pointer_cast<const IInventoryItem>(item)) {
        return;
    }
    // This must run before the new item is stored, or the lookup could find the new item itself.
    if (InventoryItemPtr held = m_Inventory->GetItemInCategory(item->Category())) {
        // If the root chain is already gone, the held item stays as it is.
        if (auto root = m_ItemsProcessor.lock()) {
            root->Deactivate(held);
        }
    }
}

}  // namespace GameCore
