/*
 * Makes a cell for each item through the factory at start and hangs it under the container.
 */
#include "ui/alerts/items/ItemsAlertListBehaviour.h"

#include "values/Assert.h"

namespace GameView {

void ItemsAlertListBehaviour::Start() {
    // Leaving here also skips the reset below, so lost items that could not be shown are kept.
    if (!m_Alert || !m_Factory || m_Container == nullptr) {
        return;
    }
    std::vector<ItemsView::ItemPtr> items = m_Alert->GetLostItems();
    if (items.empty()) {
        items = m_Alert->GetRequiredItems();
    }
    DebugUtils::Assert::IsFalse(items.empty());
    for (const ItemsView::ItemPtr& item : items) {
        if (engine::GameObject* cell = m_Factory->Create(item)) {
            cell->SetParent(m_Container, false);
        }
    }
    // Anything that needs the lost items has to read them before this call.
    m_Alert->ResetLostItems();
}

}  // namespace GameView
