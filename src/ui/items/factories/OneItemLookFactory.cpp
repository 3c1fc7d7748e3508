/*
 * Routes one named item to its own factory and everything else to the simple one; the base class
 * asks Select before each call it forwards.
 */
#include "ui/items/factories/OneItemLookFactory.h"

#include <utility>

#include "values/Assert.h"

namespace ItemsListView {

using ItemsView::IItemsFactory;
using ItemsView::ItemPtr;

OneItemLookFactory::OneItemLookFactory(ItemsView::ItemsFactoryPtr simple, ItemsView::ItemsFactoryPtr ownLook,
                                       std::string itemName)
    : m_SimpleItemsFactory(std::move(simple)),
      m_OwnLookFactory(std::move(ownLook)),
      m_ItemName(std::move(itemName)) {
    DebugUtils::Assert::IsNotNull(m_SimpleItemsFactory);
    DebugUtils::Assert::IsNotNull(m_OwnLookFactory);
}

IItemsFactory& OneItemLookFactory::Select(const ItemPtr& item) const {
    // A null item fails the first test, so it gets the simple look and Name() is not called on it.
    const bool ownLook = item != nullptr && item->Name() == m_ItemName;
    return ownLook ? *m_OwnLookFactory : *m_SimpleItemsFactory;
}

}  // namespace ItemsListView
