/*
 * Declares a focus rule that asks a shared resolver on each call, so its answer follows the
 * current ownership.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/queries/ItemsStateResolver.h"
#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/lists/focus/IFocus.h"

namespace ItemsListView {

// The last owned item, else the first one, outside one category.
class FirstOrOwnedItemFocus final : public IFocus {
public:
    // Throws std::invalid_argument on a null resolver.
    FirstOrOwnedItemFocus(std::shared_ptr<const GameCore::ItemsStateResolver> resolver,
                          std::string ignoreCategory);
    int GetFocusedItemIndex(std::string_view category, const Items& items) const override;

private:
    std::shared_ptr<const GameCore::ItemsStateResolver> m_ItemsStateResolver;
    // Compared for exact equality with each item's category; a match takes the item out of the
    // choice.
    std::string m_IgnoreCategory;
};

}  // namespace ItemsListView
