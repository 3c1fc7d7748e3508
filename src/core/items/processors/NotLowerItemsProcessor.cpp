/*
 * Filters what may be taken by comparing its level with the one held in its category, and forwards
 * whatever passes to the inner processor.
 */
#include "core/items/processors/NotLowerItemsProcessor.h"

#include <memory>
#include <utility>

#include "core/items/IInventoryItem.h"
#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsCategory.h"
#include "values/Assert.h"

namespace GameCore {

NotLowerItemsProcessor::NotLowerItemsProcessor(std::shared_ptr<const Inventory> inventory,
                                               std::shared_ptr<IItemsProcessor> inner)
    : m_Inventory(std::move(inventory)), m_Inner(std::move(inner)) {
    DebugUtils::Assert::IsNotNull(m_Inventory.get());
    DebugUtils::Assert::IsNotNull(m_Inner.get());
}

void NotLowerItemsProcessor::Activate(const ItemPtr& item) {
    const auto inventoryItem = std::dynamic_pointer_cast<const IInventoryItem>(item);
    // The comparison is strict: with level 3 held, a level 2 item is ignored, while another of
    // level 3 goes through. Items without a level and education items skip the comparison.
    if (inventoryItem && item->Category() != ItemsDefinition::ItemsCategory::Education &&
        inventoryItem->Level() < m_Inventory->GetLevelInCategory(item->Category())) {
        return;
    }
    m_Inner->Activate(item);
}

}  // namespace GameCore
