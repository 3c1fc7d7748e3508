/*
 * Keeps the cell's inventory item and colours the target by its state, on a new item and on each
 * later update.
 */
#include "ui/items/cells/StateColorComponent.h"

namespace ItemsView {

void StateColorComponent::SetItem(ItemPtr item) {
    m_Item = std::dynamic_pointer_cast<const InventoryItem>(item);
    UpdateView(false);
}

void StateColorComponent::UpdateView(bool) {
    if (m_Item == nullptr || m_Target == nullptr) {
        return;
    }
    InventoryItem::State state = m_Item->GetState();
    engine::Rgba colour{255, 255, 255, 255};
    for (const Target& target : m_Colors) {
        if (target.State == state) {
            colour = target.Color;
            // The first entry wins if a state is listed twice.
            break;
        }
    }
    m_Target->SetColour(colour);
}

}  // namespace ItemsView
