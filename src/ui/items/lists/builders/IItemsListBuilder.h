#pragma once

#include <string_view>
#include <vector>

#include "ui/items/model/Item.h"

namespace ItemsListView {

using Items = std::vector<ItemsView::ItemPtr>;

// The ordered cells of one list screen, made afresh for every call.
class IItemsListBuilder {
public:
    virtual ~IItemsListBuilder() = default;
    virtual Items GetItems(std::string_view category) = 0;
};

}  // namespace ItemsListView
