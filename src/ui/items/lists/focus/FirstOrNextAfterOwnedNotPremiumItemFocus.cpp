/*
 * Picks the row that follows the player's progress in a list. A backward pass finds the last owned
 * row, then a forward pass from there finds the first one that is not premium. Both passes skip
 * the ignored categories, and the asked category plays no part.
 */
#include "ui/items/lists/focus/FirstOrNextAfterOwnedNotPremiumItemFocus.h"

#include <stdexcept>
#include <utility>

#include "ui/items/model/Item.h"

namespace ItemsListView {

FirstOrNextAfterOwnedNotPremiumItemFocus::FirstOrNextAfterOwnedNotPremiumItemFocus(
    std::shared_ptr<const GameCore::ItemsStateResolver> resolver,
    std::set<std::string, std::less<>> ignoreCategories)
    : m_ItemsStateResolver(std::move(resolver)), m_IgnoreCategories(std::move(ignoreCategories)) {
    if (!m_ItemsStateResolver) {
        throw std::invalid_argument(
            "FirstOrNextAfterOwnedNotPremiumItemFocus: the state resolver is required");
    }
}

int FirstOrNextAfterOwnedNotPremiumItemFocus::GetFocusedItemIndex(std::string_view,
                                                                  const Items& items) const {
    const auto suitable = [this](const ItemsView::Item& item) {
        return !m_IgnoreCategories.contains(item.Category());
    };
    // An item still in progress counts as owned, so the focus moves past it as well.
    const auto owned = [this](const ItemsView::Item& item) {
        return m_ItemsStateResolver->IsActive(item.Name()) || m_ItemsStateResolver->IsInProgress(item.Name());
    };
    const auto notPremium = [this](const ItemsView::Item& item) {
        return !m_ItemsStateResolver->IsPremium(item.Name());
    };
    const int count = static_cast<int>(items.size());
    int lastOwned = NotFound;
    // Going backwards lets the first hit be the last owned row, whatever gaps lie before it.
    for (int i = count - 1; i >= 0; --i) {
        if (suitable(*items[i]) && owned(*items[i])) {
            lastOwned = i;
            break;
        }
    }
    // NotFound is -1, so with nothing owned this starts at row 0. For the rows delimiter, owned,
    // premium, plain, lastOwned is 1 and the result is 3.
    for (int i = lastOwned + 1; i < count; ++i) {
        if (suitable(*items[i]) && notPremium(*items[i])) {
            return i;
        }
    }
    // With no candidate left the last owned row stays in focus; without one the result is 0, on an
    // empty list too.
    return lastOwned != NotFound ? lastOwned : 0;
}

}  // namespace ItemsListView
