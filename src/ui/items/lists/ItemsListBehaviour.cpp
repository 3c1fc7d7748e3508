/*
 * Chooses the row to focus and either loads the items into the lazy list or just moves the list
 * already shown. Init installs the row factory, so m_Items has to be assigned before it runs.
 */
#include "ui/items/lists/ItemsListBehaviour.h"

#include <utility>

#include "engine/widgets/ScrollRect.h"
#include "ui/items/lists/ItemsFactoryAdapter.h"

namespace ItemsListView {

void ItemsListBehaviour::Init(di::Optional<ItemsView::IItemsFactory> factory,
                              di::Optional<ProjectUtils::GameObjectsCache> cache,
                              di::Optional<IFocus> focus) {
    m_Focus = std::move(focus);
    if (m_Items && factory) {
        m_Items->SetFactory(std::make_shared<ItemsFactoryAdapter>(std::move(factory), std::move(cache)));
    }
}

int ItemsListBehaviour::GetFocusedIndex(std::string_view category, const Items& items,
                                        std::string_view focusedItemName) const {
    if (!focusedItemName.empty()) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] && items[i]->Name() == focusedItemName) {
                return static_cast<int>(i);
            }
        }
        // A name that matches nothing opens the first row; m_Focus is consulted only when no name
        // is given.
        return 0;
    }
    return m_Focus ? m_Focus->GetFocusedItemIndex(category, items) : 0;
}

void ItemsListBehaviour::SetItems(std::string_view category, const Items& items,
                                  std::string_view focusedItemName) {
    if (!m_Items) {
        return;
    }
    const int row = GetFocusedIndex(category, items, focusedItemName);
    // A list still gliding from the player's last swipe would carry the focused row away.
    if (engine::widgets::ScrollRect* scroll = m_Items->GetScroll()) {
        scroll->StopMovement();
    }
    // For an unchanged category the loaded rows stay and the new items serve only to find the row.
    // An empty list skips this shortcut, so it still replaces the old rows.
    if (category == m_CurrentCategory && !items.empty() && !m_ResetItems && m_Items->GetItemsCount() > 0) {
        m_Items->FocusOnItemWithIndex(row);
        return;
    }
    m_Items->SetItems(items, row);
    m_CurrentCategory = std::string(category);
}

}  // namespace ItemsListView
