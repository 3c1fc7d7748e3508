/*
 * Clears the held items that cannot stand beside a newly taken section item, comparing level first
 * and section second. Each one is dropped through the root chain, so the other steps see it end.
 */
#include "core/items/processors/UniqueSectionItemsProcessor.h"

#include <memory>
#include <utility>

#include "core/items/IInventoryItem.h"
#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/ISectionInventoryItem.h"
#include "core/items/Inventory.h"
#include "values/Assert.h"

namespace GameCore {

UniqueSectionItemsProcessor::UniqueSectionItemsProcessor(std::shared_ptr<const Inventory> inventory,
                                                         std::weak_ptr<IItemsProcessor> root)
    : m_Inventory(std::move(inventory)), m_ItemsProcessor(std::move(root)) {
    DebugUtils::Assert::IsNotNull(m_Inventory.get());
}

void UniqueSectionItemsProcessor::Activate(const ItemPtr& item) {
    const auto sectionItem = std::dynamic_pointer_cast<const ISectionInventoryItem>(item);
    // Items without a section are left to other steps.
    if (!sectionItem) {
        return;
    }
    auto root = m_ItemsProcessor.lock();
    if (!root) {
        return;
    }
    for (const InventoryItemPtr& held : m_Inventory->GetItemsInCategory(item->Category())) {
        const auto heldSection = std::dynamic_pointer_cast<const ISectionInventoryItem>(held);
        const bool sameLevel = held->Level() == sectionItem->Level();
        // With a main and an additional item of level 1 held, taking a main one of level 2 ends
        // both. With a main one of level 3 held, taking an additional one of level 3 ends neither.
        // A held item of equal level but without a section is kept.
        if (!sameLevel || (heldSection && heldSection->Section() == sectionItem->Section())) {
            root->Deactivate(held);
        }
    }
}

}  // namespace GameCore
