#pragma once

#include <optional>
#include <string>

#include "ui/items/baseviews/ItemIconSpriteAtlas.h"
#include "ui/items/welfare/services/IWelfareItem.h"

namespace WelfareView {

// A service's icon under "Icons/Welfare", by its name; a name that is no plain name (it may come
// from a downloaded table) has none.
class WelfareItemIconSpriteAtlas final : public BaseItemsView::ItemIconSpriteAtlas<IWelfareItem> {
public:
    using ItemIconSpriteAtlas::ItemIconSpriteAtlas;

    std::optional<std::string> GetIconSprite(const IWelfareItem& item) const override;

protected:
    std::string GetSpriteLastPathComponent(const IWelfareItem& item) const override { return item.Name(); }
};

}  // namespace WelfareView
