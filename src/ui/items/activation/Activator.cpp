/*
 * Reads availability from the adapter's requirement but activates by name alone. Activate does not
 * ask IsAvailable, so a caller that needs the check must make it first.
 */
#include "ui/items/activation/Activator.h"

#include <utility>

#include "ui/items/model/InventoryItemAdapter.h"
#include "values/Assert.h"

namespace ItemsViewIntegration {

using ItemsView::ItemPtr;

Activator::Activator(std::shared_ptr<GameCore::IItemsNameProcessor> itemsProcessor)
    : m_ItemsProcessor(std::move(itemsProcessor)) {
    DebugUtils::Assert::IsNotNull(m_ItemsProcessor);
}

bool Activator::IsAvailable(const ItemPtr& item) const {
    // A null item and an item that is no InventoryItemAdapter both give null here and count as not
    // available.
    const auto* adapter = dynamic_cast<const InventoryItemAdapter*>(item.get());
    return adapter && adapter->Requirement() && adapter->Requirement()->IsFullFilled();
}

void Activator::Activate(const ItemPtr& item) {
    if (item) {
        m_ItemsProcessor->Activate(item->Name());
    }
}

}  // namespace ItemsViewIntegration
