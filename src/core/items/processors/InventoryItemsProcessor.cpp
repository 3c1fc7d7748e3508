/*
 * Stores taken inventory items in the shared inventory and removes them again by name; items of
 * other kinds are ignored.
 */
#include "core/items/processors/InventoryItemsProcessor.h"

#include <memory>
#include <utility>

#include "core/items/IInventoryItem.h"
#include "core/items/IItem.h"
#include "core/items/Inventory.h"
#include "values/Assert.h"

namespace GameCore {

InventoryItemsProcessor::InventoryItemsProcessor(std::shared_ptr<Inventory> inventory)
    : m_Inventory(std::move(inventory)) {
    DebugUtils::Assert::IsNotNull(m_Inventory.get());
}

void InventoryItemsProcessor::Activate(const ItemPtr& item) {
    // The cast result is a separate pointer, so moving it into the inventory leaves the caller's
    // item intact.
    if (auto inventoryItem = std::dynamic_pointer_cast<const IInventoryItem>(item)) {
        m_Inventory->AddItem(std::move(inventoryItem));
    }
}

void InventoryItemsProcessor::Deactivate(const ItemPtr& item) {
    if (std::dynamic_pointer_cast<const IInventoryItem>(item)) {
        // Matching by name lets a newly created copy of an item remove the stored one.
        m_Inventory->RemoveItem(item->Name());
    }
}

}  // namespace GameCore
