#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/model/Item.h"

namespace ItemsListView {

// Packs the inner items into rows of a fixed length; an item the predicate picks stands alone.
class ItemsListBuilderRowComposerDecorator final : public IItemsListBuilder {
public:
    using ItemPredicate = std::function<bool(const ItemsView::Item&)>;
    ItemsListBuilderRowComposerDecorator(std::shared_ptr<IItemsListBuilder> builder, unsigned rowLength,
                                         ItemPredicate singleItem = {});
    Items GetItems(std::string_view category) override;

private:
    void CloseRow();

    std::shared_ptr<IItemsListBuilder> m_Builder;
    unsigned m_RowLength;
    ItemPredicate m_SingleItemPred;
    Items m_Row;
    Items m_Result;
};

}  // namespace ItemsListView
