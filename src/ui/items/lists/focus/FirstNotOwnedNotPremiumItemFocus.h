#pragma once

#include <memory>
#include <string_view>

#include "core/queries/ItemsStateResolver.h"
#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/lists/focus/IFocus.h"

namespace ItemsListView {

// The first item of the key's category neither owned nor premium, else the last row.
class FirstNotOwnedNotPremiumItemFocus final : public IFocus {
public:
    explicit FirstNotOwnedNotPremiumItemFocus(std::shared_ptr<const GameCore::ItemsStateResolver> resolver);
    int GetFocusedItemIndex(std::string_view category, const Items& items) const override;

private:
    std::shared_ptr<const GameCore::ItemsStateResolver> m_ItemsStateResolver;
};

}  // namespace ItemsListView
