/*
 * Adds a dropped inventory item to a separate inventory of lost items, then passes the drop to the
 * wrapped processor.
 */
#include "core/items/processors/LostItemsProcessorDecorator.h"

#include <memory>
#include <utility>

#include "core/items/IInventoryItem.h"
#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"
#include "values/Assert.h"

namespace GameCore {

LostItemsProcessorDecorator::LostItemsProcessorDecorator(std::shared_ptr<Inventory> lostItems,
                                                         std::shared_ptr<IItemsProcessor> itemsProcessor)
    : m_LostItems(std::move(lostItems)), m_ItemsProcessor(std::move(itemsProcessor)) {
    DebugUtils::Assert::IsNotNull(m_LostItems);
    DebugUtils::Assert::IsNotNull(m_ItemsProcessor);
}

void LostItemsProcessorDecorator::Deactivate(const ItemPtr& item) {
    if (auto inventoryItem = std::dynamic_pointer_cast<const IInventoryItem>(item)) {
        // The moved pointer is the cast's own copy; item stays valid for the call below.
        m_LostItems->AddItem(std::move(inventoryItem));
    }
    // Outside the condition on purpose of reach: items that are not inventory items are dropped
    // too, just without being listed.
    m_ItemsProcessor->Deactivate(item);
}

}  // namespace GameCore
