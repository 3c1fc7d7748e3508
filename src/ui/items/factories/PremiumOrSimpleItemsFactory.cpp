/*
 * Picks the premium or the simple factory by asking the items info about the item's name, anew on
 * each call, so no choice is stored here.
 */
#include "ui/items/factories/PremiumOrSimpleItemsFactory.h"

#include <utility>

#include "values/Assert.h"

namespace ItemsListView {

using ItemsView::IItemsFactory;
using ItemsView::ItemPtr;

PremiumOrSimpleItemsFactory::PremiumOrSimpleItemsFactory(
    ItemsView::ItemsFactoryPtr simple, ItemsView::ItemsFactoryPtr premium,
    std::shared_ptr<const GameCore::ItemsInfoResolver> itemsInfo)
    : m_SimpleItemsFactory(std::move(simple)),
      m_PremiumItemsFactory(std::move(premium)),
      m_ItemsInfo(std::move(itemsInfo)) {
    DebugUtils::Assert::IsNotNull(m_SimpleItemsFactory);
    DebugUtils::Assert::IsNotNull(m_PremiumItemsFactory);
    DebugUtils::Assert::IsNotNull(m_ItemsInfo);
}

IItemsFactory& PremiumOrSimpleItemsFactory::Select(const ItemPtr& item) const {
    // The null check must come first: a null item goes to the simple factory before its name is
    // read.
    const bool premium = item != nullptr && m_ItemsInfo->IsPremium(item->Name());
    return premium ? *m_PremiumItemsFactory : *m_SimpleItemsFactory;
}

}  // namespace ItemsListView
