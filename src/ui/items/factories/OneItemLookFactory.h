#pragma once

#include <string>

#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/factories/ResourceItemsFactory.h"
#include "ui/items/factories/SelectingItemsFactory.h"
#include "ui/items/model/Item.h"

namespace ItemsListView {

// One item, by name, gets a look of its own; every other item the simple one.
class OneItemLookFactory final : public SelectingItemsFactory {
public:
    OneItemLookFactory(ItemsView::ItemsFactoryPtr simple, ItemsView::ItemsFactoryPtr ownLook,
                       std::string itemName);

protected:
    ItemsView::IItemsFactory& Select(const ItemsView::ItemPtr& item) const override;

private:
    ItemsView::ItemsFactoryPtr m_SimpleItemsFactory;
    ItemsView::ItemsFactoryPtr m_OwnLookFactory;
    std::string m_ItemName;
};

}  // namespace ItemsListView
