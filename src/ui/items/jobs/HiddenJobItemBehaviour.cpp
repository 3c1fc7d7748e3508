/*
 * Switches a job cell between its hidden and normal objects when an item is set or a view update
 * arrives.
 */
#include "ui/items/jobs/HiddenJobItemBehaviour.h"

namespace ItemsViewIntegration {

void HiddenJobItemBehaviour::SetItem(ItemsView::ItemPtr item) {
    m_Item = std::move(item);
    UpdateView(false);
}

bool HiddenJobItemBehaviour::IsHidden() const {
    // The null tests come first, as the last term reads both pointers.
    return m_State == nullptr || m_Item == nullptr || m_State->IsHidden(m_Item->Name());
}

void HiddenJobItemBehaviour::UpdateView(bool) {
    bool hidden = IsHidden();
    if (m_HiddenState != nullptr) {
        m_HiddenState->SetActive(hidden);
    }
    if (m_NormalState != nullptr) {
        m_NormalState->SetActive(!hidden);
    }
}

}  // namespace ItemsViewIntegration
