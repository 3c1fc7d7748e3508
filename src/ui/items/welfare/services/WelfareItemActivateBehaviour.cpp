/*
 * Ties a take button to a service: SetItem and UpdateView both raise the current availability, and
 * Activate takes the service.
 */
#include "ui/items/welfare/services/WelfareItemActivateBehaviour.h"

#include <utility>

namespace WelfareView {

void WelfareItemActivateBehaviour::SetItem(std::shared_ptr<const IWelfareItem> item) {
    m_Item = std::move(item);
    UpdateView(false);
}

void WelfareItemActivateBehaviour::UpdateView(bool) {
    m_OnAvailabilityChanged.Invoke(m_Item != nullptr && m_Item->IsAvailable());
}

void WelfareItemActivateBehaviour::Activate() {
    // Asked again at the tap, because availability may have changed since the last event was
    // raised.
    if (m_Item != nullptr && m_Item->IsAvailable()) {
        m_Item->Activate();
    }
}

}  // namespace WelfareView
