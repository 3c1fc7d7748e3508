/*
 * Looks up the row remembered for a list's key, giving NotFound for a key that was never stored.
 */
#include "ui/items/lists/focus/ItemsListPrefs.h"

#include "ui/items/lists/focus/IFocus.h"

namespace ItemsListView {

int ItemsListPrefs::GetFocusedItemIndex(std::string_view key) const {
    auto it = m_Values.find(key);
    return it == m_Values.end() ? IFocus::NotFound : it->second;
}

}  // namespace ItemsListView
