/*
 * Declares a builder that chains two others; being an IItemsListBuilder itself, it can be nested
 * to join three lists or more.
 */
#pragma once

#include <memory>
#include <string_view>

#include "ui/items/lists/builders/IItemsListBuilder.h"

namespace ItemsListView {

class ConcatItemsListBuilder final : public IItemsListBuilder {
public:
    ConcatItemsListBuilder(std::shared_ptr<IItemsListBuilder> first,
                           std::shared_ptr<IItemsListBuilder> second);
    Items GetItems(std::string_view category) override;

private:
    std::shared_ptr<IItemsListBuilder> m_FirstBuilder;
    std::shared_ptr<IItemsListBuilder> m_SecondBuilder;
};

}  // namespace ItemsListView
