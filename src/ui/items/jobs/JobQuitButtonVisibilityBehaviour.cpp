/*
 * Shows or hides a job cell's quit button, check mark and completed frame from the item's state
 * and whether quitting is available.
 */
#include "ui/items/jobs/JobQuitButtonVisibilityBehaviour.h"

namespace ItemsViewIntegration {

using ItemsView::InventoryItem;

void JobQuitButtonVisibilityBehaviour::SetItem(ItemsView::ItemPtr item) {
    // The cast yields null for anything but an InventoryItem; UpdateView then leaves the three
    // objects as they were.
    m_Item = std::dynamic_pointer_cast<const InventoryItem>(item);
    UpdateView(false);
}

void JobQuitButtonVisibilityBehaviour::UpdateView(bool) {
    if (m_Item == nullptr) {
        return;
    }
    bool quit = m_QuitStatus != nullptr && m_QuitStatus->IsQuitAvailable(m_Item->Name());
    InventoryItem::State state = m_Item->GetState();
    if (m_QuitButton != nullptr) {
        m_QuitButton->SetActive(quit);
    }
    if (m_CheckIcon != nullptr) {
        m_CheckIcon->SetActive(state == InventoryItem::State::Active && !quit);
    }
    if (m_CompletedFrame != nullptr) {
        m_CompletedFrame->SetActive(state == InventoryItem::State::Locked && !quit);
    }
}

}  // namespace ItemsViewIntegration
