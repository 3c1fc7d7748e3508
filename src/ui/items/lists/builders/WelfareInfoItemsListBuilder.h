#pragma once

#include <string_view>

#include "ui/items/lists/builders/IItemsListBuilder.h"

namespace ItemsListView {

// The information cell that heads a welfare list: health for "Health", happiness for "Happiness",
// life energy for any other key.
class WelfareInfoItemsListBuilder final : public IItemsListBuilder {
public:
    Items GetItems(std::string_view category) override;
};

}  // namespace ItemsListView
