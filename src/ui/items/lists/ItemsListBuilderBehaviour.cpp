/*
 * Remembers the shown category, tells the tutorial component about it, then fills the list from
 * the builder and reports the change.
 */
#include "ui/items/lists/ItemsListBuilderBehaviour.h"

#include "ui/items/tutorial/TutorialItemStageStartOnEnterBehaviour.h"

namespace ItemsListView {

void ItemsListBuilderBehaviour::SetList(std::string_view category, std::string_view focusedItemName) {
    m_Category = std::string(category);
    if (auto* lesson = GetComponent<ItemsView::TutorialItemStageStartOnEnterBehaviour>();
        lesson && !category.empty()) {
        lesson->SetCategory(category);
    }
    // The category is already stored here, so Category() answers even without a list.
    if (!m_Builder || !m_List) {
        return;
    }
    m_List->SetItems(category, m_Builder->GetItems(category), focusedItemName);
    m_OnListChanged.Invoke(m_Category);
}

}  // namespace ItemsListView
