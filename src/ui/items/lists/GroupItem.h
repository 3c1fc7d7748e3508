/*
 * Wraps several items as one list item, so that a list can treat them as a single row.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/model/Item.h"

namespace ItemsListView {

// Several items shown side by side in one row.
class GroupItem final : public ItemsView::Item {
public:
    // The group takes its first item's category, or an empty one if there is none. The base is
    // initialised before m_Items, so the category is read before the move.
    explicit GroupItem(std::vector<ItemsView::ItemPtr> items)
        : Item(std::string(), items.empty() || !items.front() ? std::string() : items.front()->Category()),
          m_Items(std::move(items)) {}

    const std::vector<ItemsView::ItemPtr>& Items() const { return m_Items; }

private:
    std::vector<ItemsView::ItemPtr> m_Items;
};

}  // namespace ItemsListView
