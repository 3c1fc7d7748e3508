#pragma once

#include <memory>
#include <string_view>

#include "ui/items/lists/builders/IItemsListBuilder.h"

namespace ItemsListView {

// An untitled delimiter between neighbours of different categories.
class ItemsListBuilderDelimiterDecorator final : public IItemsListBuilder {
public:
    explicit ItemsListBuilderDelimiterDecorator(std::shared_ptr<IItemsListBuilder> builder);
    Items GetItems(std::string_view category) override;

private:
    std::shared_ptr<IItemsListBuilder> m_Builder;
};

}  // namespace ItemsListView
