#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "core/queries/ItemsStateResolver.h"
#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/lists/focus/IFocus.h"

namespace ItemsListView {

// The first item after the last one owned, skipping premium ones and the ignored categories.
class FirstOrNextAfterOwnedNotPremiumItemFocus final : public IFocus {
public:
    FirstOrNextAfterOwnedNotPremiumItemFocus(std::shared_ptr<const GameCore::ItemsStateResolver> resolver,
                                             std::set<std::string, std::less<>> ignoreCategories);
    int GetFocusedItemIndex(std::string_view category, const Items& items) const override;

private:
    std::shared_ptr<const GameCore::ItemsStateResolver> m_ItemsStateResolver;
    std::set<std::string, std::less<>> m_IgnoreCategories;
};

}  // namespace ItemsListView
