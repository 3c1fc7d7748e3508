/*
 * Keeps the speed-up of the cell's item and activates it on demand.
 */
#include "ui/items/cells/SpeedUpItemBehaviour.h"

#include "ui/items/model/InventoryItem.h"

namespace ItemsView {

void SpeedUpItemBehaviour::SetItem(ItemPtr item) {
    auto inventory = std::dynamic_pointer_cast<const InventoryItem>(item);
    // An item without a speed-up replaces the former one with null, which makes later calls do
    // nothing.
    m_SpeedUp = inventory ? inventory->SpeedUp() : nullptr;
}

void SpeedUpItemBehaviour::SpeedUp() {
    if (m_SpeedUp != nullptr) {
        m_SpeedUp->Activate();
    }
}

void SpeedUpItemBehaviour::SpeedUp(bool result) {
    if (result) {
        SpeedUp();
    }
}

}  // namespace ItemsView
