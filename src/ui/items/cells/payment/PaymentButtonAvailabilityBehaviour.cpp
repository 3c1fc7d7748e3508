/*
 * Looks up the balance requirement once per SetItem, then reports true only while one exists and
 * is not fulfilled.
 */
#include "ui/items/cells/payment/PaymentButtonAvailabilityBehaviour.h"

namespace ItemsView {

void PaymentButtonAvailabilityBehaviour::SetItem(ItemPtr item) {
    m_Requirement =
        item && m_RequirementsLibrary ? m_RequirementsLibrary->GetBalanceRequirement(item->Name()) : nullptr;
    Show(GetValue());
}

bool PaymentButtonAvailabilityBehaviour::GetValue() {
    return m_Requirement != nullptr && !m_Requirement->IsFullFilled();
}

}  // namespace ItemsView
