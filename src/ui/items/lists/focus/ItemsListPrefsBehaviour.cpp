/*
 * Works out which row now stands at the focus point and stores it under the list's key.
 */
#include "ui/items/lists/focus/ItemsListPrefsBehaviour.h"

#include "ui/items/lists/scroll/ScrollPositionCalculator.h"

namespace ItemsListView {

void ItemsListPrefsBehaviour::SetFocusedItem() {
    // An empty key means no list has been assigned, so nothing is stored.
    if (m_Prefs == nullptr || m_Scroll == nullptr || m_PrefsKey.empty()) {
        return;
    }
    m_Prefs->SetFocusedItemIndex(
        m_PrefsKey, ScrollPositionCalculator(*m_Scroll, m_FocusAnchor, m_FocusOffset).GetFocusedItemIndex());
}

}  // namespace ItemsListView
