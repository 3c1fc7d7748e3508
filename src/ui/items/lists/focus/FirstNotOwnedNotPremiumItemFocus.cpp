/*
 * Scans a list from the top for a row of the asked category that the resolver reports as neither
 * active, in progress nor premium.
 */
#include "ui/items/lists/focus/FirstNotOwnedNotPremiumItemFocus.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace ItemsListView {

FirstNotOwnedNotPremiumItemFocus::FirstNotOwnedNotPremiumItemFocus(
    std::shared_ptr<const GameCore::ItemsStateResolver> resolver)
    : m_ItemsStateResolver(std::move(resolver)) {
    if (!m_ItemsStateResolver) {
        throw std::invalid_argument("FirstNotOwnedNotPremiumItemFocus: the state resolver is required");
    }
}

int FirstNotOwnedNotPremiumItemFocus::GetFocusedItemIndex(std::string_view category,
                                                          const Items& items) const {
    // If the category's rows 0, 1 and 2 are active, premium and plain, the result is 2. Elements
    // must not be null.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& name = items[i]->Name();
        if (items[i]->Category() == category && !m_ItemsStateResolver->IsActive(name) &&
            !m_ItemsStateResolver->IsInProgress(name) && !m_ItemsStateResolver->IsPremium(name)) {
            return static_cast<int>(i);
        }
    }
    // This last row may belong to another category; on an empty list 0 - 1 gives -1, the value of
    // NotFound.
    return static_cast<int>(items.size()) - 1;
}

}  // namespace ItemsListView
