/*
 * Shows one section of a category at a time. SetList stores the category, SetSection reacts to the
 * menu, and both go through UpdateList, which forms the key, fills the list from the builder and
 * reports the key.
 */
#include "ui/items/lists/ItemsListSectionsBuilderBehaviour.h"

#include "ui/items/tutorial/TutorialItemStageStartOnEnterBehaviour.h"

namespace ItemsListView {

std::string ItemsListSectionsBuilderBehaviour::Key() const {
    return m_Category + std::to_string(Section() + 1);
}

void ItemsListSectionsBuilderBehaviour::SetList(std::string_view category, std::string_view focusedItemName) {
    m_Category = std::string(category);
    if (auto* lesson = GetComponent<ItemsView::TutorialItemStageStartOnEnterBehaviour>();
        lesson && !category.empty()) {
        lesson->SetCategory(category);
    }
    UpdateList(focusedItemName);
}

void ItemsListSectionsBuilderBehaviour::SetSection(int) {
    UpdateList({});
}

void ItemsListSectionsBuilderBehaviour::UpdateList(std::string_view focusedItemName) {
    if (!m_Builder || !m_List) {
        return;
    }
    // The tab must change before Key() is read, as the key takes its number from the active tab.
    if (!focusedItemName.empty() && m_Resolver && m_Menu) {
        const int index = m_Resolver->GetSectionIndex(m_Category, focusedItemName);
        if (index >= 0 && m_Menu->GetToggle(index)) {
            m_Menu->SetActiveToggleIndex(index);
        }
    }
    const std::string key = Key();
    m_List->SetItems(key, m_Builder->GetItems(key), focusedItemName);
    m_OnListChanged.Invoke(key);
}

void ItemsListSectionsBuilderBehaviour::RecreateItems() {
    if (!m_Builder || !m_List || m_Category.empty()) {
        return;
    }
    // Passing an empty list makes m_List forget its key, so the next call refills it instead of
    // only moving the focus.
    m_List->SetItems({}, {}, {});
    const std::string key = Key();
    m_List->SetItems(key, m_Builder->GetItems(key), {});
}

}  // namespace ItemsListView
