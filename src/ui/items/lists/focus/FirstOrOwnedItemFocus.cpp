/*
 * Finds the last owned row in one backward pass, noting on the way the topmost row to use if none
 * is owned.
 */
#include "ui/items/lists/focus/FirstOrOwnedItemFocus.h"

#include <stdexcept>
#include <utility>

namespace ItemsListView {

FirstOrOwnedItemFocus::FirstOrOwnedItemFocus(std::shared_ptr<const GameCore::ItemsStateResolver> resolver,
                                             std::string ignoreCategory)
    : m_ItemsStateResolver(std::move(resolver)), m_IgnoreCategory(std::move(ignoreCategory)) {
    if (!m_ItemsStateResolver) {
        throw std::invalid_argument("FirstOrOwnedItemFocus: the state resolver is required");
    }
}

int FirstOrOwnedItemFocus::GetFocusedItemIndex(std::string_view, const Items& items) const {
    int first = NotFound;
    // Rows of the ignored category are passed over before ownership is asked, so they can't become
    // the fallback either.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        if (items[i]->Category() == m_IgnoreCategory) {
            continue;
        }
        if (m_ItemsStateResolver->IsActive(items[i]->Name()) ||
            m_ItemsStateResolver->IsInProgress(items[i]->Name())) {
            return i;
        }
        // Overwritten at each step up, so it ends as the lowest index: with row 0 ignored and rows
        // 1 to 3 not owned, it goes 3, 2, 1.
        first = i;
    }
    return first != NotFound ? first : 0;
}

}  // namespace ItemsListView
