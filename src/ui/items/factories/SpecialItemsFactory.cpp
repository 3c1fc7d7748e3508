/*
 * Sends the item whose name equals the stored one to the special factory and the rest, null
 * included, to the simple one.
 */
#include "ui/items/factories/SpecialItemsFactory.h"

#include <utility>

#include "values/Assert.h"

namespace ItemsListView {

using ItemsView::IItemsFactory;
using ItemsView::ItemPtr;

SpecialItemsFactory::SpecialItemsFactory(ItemsView::ItemsFactoryPtr simple,
                                         ItemsView::ItemsFactoryPtr special, std::string specialItemName)
    : m_SimpleItemsFactory(std::move(simple)),
      m_SpecialItemFactory(std::move(special)),
      m_SpecialItemName(std::move(specialItemName)) {
    // Both are checked up front because Select dereferences whichever it picks without testing it.
    DebugUtils::Assert::IsNotNull(m_SimpleItemsFactory);
    DebugUtils::Assert::IsNotNull(m_SpecialItemFactory);
}

IItemsFactory& SpecialItemsFactory::Select(const ItemPtr& item) const {
    const bool special = item != nullptr && item->Name() == m_SpecialItemName;
    return special ? *m_SpecialItemFactory : *m_SimpleItemsFactory;
}

}  // namespace ItemsListView
