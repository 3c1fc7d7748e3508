/*
 * Fills the cell from a store transfer item and passes the open call on to that item.
 */
#include "ui/items/cells/StoreTransferItemBehaviour.h"

#include <string>

namespace ItemsView {

void StoreTransferItemBehaviour::SetItem(ItemPtr item) {
    m_Item = std::dynamic_pointer_cast<const StoreTransferItem>(item);
    if (m_Item == nullptr) {
        return;
    }
    if (m_TitleLabel != nullptr) {
        m_TitleLabel->SetText(m_Item->GetTitle());
    }
    if (m_Icon != nullptr) {
        // An item without an icon sets an empty sprite name, replacing the one set before.
        m_Icon->SetSprite(m_Item->GetIcon().value_or(std::string()));
    }
}

void StoreTransferItemBehaviour::OpenStore() {
    if (m_Item != nullptr) {
        m_Item->OpenStore();
    }
}

}  // namespace ItemsView
