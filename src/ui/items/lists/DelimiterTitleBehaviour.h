#pragma once

#include <string>

#include "ui/items/baseviews/ItemTextBehaviour.h"
#include "ui/items/lists/DelimiterItem.h"

namespace ItemsView {

// The title of a section row.
class DelimiterTitleBehaviour final : public BaseItemsView::ItemTextBehaviour<ItemsListView::DelimiterItem> {
protected:
    std::string GetText(const ItemsListView::DelimiterItem& item) const override { return item.Title(); }
};

}  // namespace ItemsView
