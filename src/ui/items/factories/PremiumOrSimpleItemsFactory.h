/*
 * Declares a two-way chooser whose inherited calls go through Select, which consults the shared
 * items info.
 */
#pragma once

#include <memory>

#include "core/queries/ItemsInfoResolver.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/factories/ResourceItemsFactory.h"
#include "ui/items/factories/SelectingItemsFactory.h"
#include "ui/items/model/Item.h"

namespace ItemsListView {

// The premium look for premium items.
class PremiumOrSimpleItemsFactory final : public SelectingItemsFactory {
public:
    // All three arguments are asserted non-null, since Select dereferences them without a check of
    // its own.
    PremiumOrSimpleItemsFactory(ItemsView::ItemsFactoryPtr simple, ItemsView::ItemsFactoryPtr premium,
                                std::shared_ptr<const GameCore::ItemsInfoResolver> itemsInfo);

protected:
    // A null item is allowed and gets the simple factory.
    ItemsView::IItemsFactory& Select(const ItemsView::ItemPtr& item) const override;

private:
    ItemsView::ItemsFactoryPtr m_SimpleItemsFactory;
    ItemsView::ItemsFactoryPtr m_PremiumItemsFactory;
    std::shared_ptr<const GameCore::ItemsInfoResolver> m_ItemsInfo;
};

}  // namespace ItemsListView
