/*
 * Caches the cell's item and passes its current payment to the non-null targets.
 */
#include "ui/items/cells/payment/PaymentProviderBehaviour.h"

namespace ItemsView {

void PaymentProviderBehaviour::SetItem(ItemPtr item) {
    // Null, or an item that is no InventoryItem, leaves m_Item null, which UpdateView treats as
    // free.
    m_Item = std::dynamic_pointer_cast<const InventoryItem>(item);
    UpdateView(false);
}

void PaymentProviderBehaviour::UpdateView(bool animated) {
    Payment current = m_Item ? m_Item->GetPayment() : Payment::Free;
    if (animated && m_VisibleValue && *m_VisibleValue == current) {
        return;
    }
    m_VisibleValue = current;
    for (PaymentBehaviour* target : m_Targets) {
        if (target != nullptr) {
            target->SetPayment(current);
        }
    }
}

}  // namespace ItemsView
