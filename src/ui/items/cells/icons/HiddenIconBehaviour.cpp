/*
 * Colours an icon as hidden or normal from two inputs, the item and a forced flag, either of which
 * triggers a repaint.
 */
#include "ui/items/cells/icons/HiddenIconBehaviour.h"

namespace ItemsView {

void HiddenIconBehaviour::SetItem(ItemPtr item) {
    m_Item = std::dynamic_pointer_cast<const InventoryItem>(item);
    UpdateView(false);
}

void HiddenIconBehaviour::SetHidden(bool isHidden) {
    m_IsForcedHidden = isHidden;
    UpdateView(false);
}

void HiddenIconBehaviour::UpdateView(bool) {
    if (m_Target == nullptr) {
        return;
    }
    // No item counts as hidden too.
    bool hidden = m_IsForcedHidden || m_Item == nullptr || m_Item->IsHidden();
    m_Target->SetColour(hidden ? m_HiddenColor : m_NormalColor);
}

}  // namespace ItemsView
