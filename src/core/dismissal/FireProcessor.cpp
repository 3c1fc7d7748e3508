/*
 * Walks the held items once and hands those of the chosen categories to an items processor for
 * deactivation.
 */
#include "core/dismissal/FireProcessor.h"

#include "values/Assert.h"

namespace GameCore {

FireProcessor::FireProcessor(std::shared_ptr<const Inventory> inventory,
                             const std::vector<std::string>& categories,
                             std::shared_ptr<IItemsProcessor> itemsProcessor)
    : m_Inventory(std::move(inventory)),
      m_Categories(categories.begin(), categories.end()),
      m_ItemsProcessor(std::move(itemsProcessor)) {
    DebugUtils::Assert::IsNotNull(m_Inventory);
    DebugUtils::Assert::IsNotNull(m_ItemsProcessor);
}

// The inventory is only read here; taking an item out is left to the processor, so wrapping that
// processor changes what a dismissal does.
void FireProcessor::Fire() {
    // A snapshot: every drop changes the inventory.
    for (const InventoryItemPtr& item : m_Inventory->GetAllItems()) {
        if (m_Categories.contains(item->Category())) {
            m_ItemsProcessor->Deactivate(item);
        }
    }
}

}  // namespace GameCore
