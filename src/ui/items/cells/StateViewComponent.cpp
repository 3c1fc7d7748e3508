/*
 * Keeps the cell's inventory item and switches the target objects by its state.
 */
#include "ui/items/cells/StateViewComponent.h"

namespace ItemsView {

void StateViewComponent::SetItem(ItemPtr item) {
    m_Item = std::dynamic_pointer_cast<const InventoryItem>(item);
    UpdateView(false);
}

void StateViewComponent::UpdateView(bool) {
    if (m_Item == nullptr) {
        return;
    }
    // Hiding comes first, in its own pass: an object listed for two states would otherwise be
    // shown by one entry and hidden again by the next.
    for (const Target& target : m_Targets) {
        if (target.m_Target != nullptr) {
            target.m_Target->SetActive(false);
        }
    }
    InventoryItem::State state = m_Item->GetState();
    for (const Target& target : m_Targets) {
        if (target.m_Target != nullptr && target.m_State == state) {
            target.m_Target->SetActive(true);
        }
    }
}

}  // namespace ItemsView
