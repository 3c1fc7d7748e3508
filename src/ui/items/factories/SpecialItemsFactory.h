/*
 * Declares a chooser between two factories that compares the item's name with one fixed at
 * construction.
 */
#pragma once

#include <string>

#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/factories/ResourceItemsFactory.h"
#include "ui/items/factories/SelectingItemsFactory.h"
#include "ui/items/model/Item.h"

namespace ItemsListView {

// Another look for one item by name.
class SpecialItemsFactory final : public SelectingItemsFactory {
public:
    SpecialItemsFactory(ItemsView::ItemsFactoryPtr simple, ItemsView::ItemsFactoryPtr special,
                        std::string specialItemName);

protected:
    // Runs on every inherited call, so the comparison is repeated for cache ID, creation, filling
    // and height.
    ItemsView::IItemsFactory& Select(const ItemsView::ItemPtr& item) const override;

private:
    ItemsView::ItemsFactoryPtr m_SimpleItemsFactory;
    ItemsView::ItemsFactoryPtr m_SpecialItemFactory;
    std::string m_SpecialItemName;
};

}  // namespace ItemsListView
