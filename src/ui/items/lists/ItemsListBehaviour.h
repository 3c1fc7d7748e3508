/*
 * Declares the behaviour that feeds a lazy list with items by category. The injected factory,
 * cache and focus rule are all optional. SetItems remembers the category it last loaded and
 * compares the next one with it to decide between reloading and refocusing.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/lists/focus/IFocus.h"
#include "ui/items/model/Item.h"
#include "util/ui/GameObjectsCache.h"
#include "util/ui/LazyListBehaviour.h"

namespace ItemsListView {

using ItemsLazyList = ProjectUtils::LazyListBehaviour<ItemsView::ItemPtr>;

// Hands a built list to the virtualised scroll view and opens it on the focused row.
class ItemsListBehaviour final : public engine::Behaviour,
                                 public ProjectUtils::Injectable<ItemsListBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ItemsView::IItemsFactory>,
                            di::Optional<ProjectUtils::GameObjectsCache>, di::Optional<IFocus>>;
    void Init(di::Optional<ItemsView::IItemsFactory> factory,
              di::Optional<ProjectUtils::GameObjectsCache> cache, di::Optional<IFocus> focus);

    // Not owned; while it is null, SetItems does nothing.
    ItemsLazyList* m_Items = nullptr;
    // When true, SetItems reloads the list even if the category is unchanged.
    bool m_ResetItems = false;

    void SetItems(std::string_view category, const Items& items, std::string_view focusedItemName = {});
    const std::string& CurrentCategory() const { return m_CurrentCategory; }
    // The row chosen for these items, as SetItems would.
    int GetFocusedIndex(std::string_view category, const Items& items,
                        std::string_view focusedItemName) const;

private:
    std::shared_ptr<const IFocus> m_Focus;
    // Updated only on a full load, so it names the category whose rows the list was last given.
    std::string m_CurrentCategory;
};

}  // namespace ItemsListView
