#pragma once

#include <optional>
#include <string>

#include "ui/items/baseviews/ItemIconSpriteAtlas.h"
#include "ui/items/welfare/services/WelfareEffect.h"

namespace WelfareView {

// The icon of what a service raises, under "Icons/Welfare" by the category's name.
class WelfareItemEffectIconSpriteAtlas final
    : public BaseItemsView::ItemIconSpriteAtlas<ItemsView::WelfareEffect> {
public:
    using ItemIconSpriteAtlas::ItemIconSpriteAtlas;

    std::optional<std::string> GetIconSprite(const ItemsView::WelfareEffect& effect) const override;

protected:
    std::string GetSpriteLastPathComponent(const ItemsView::WelfareEffect& effect) const override {
        return effect.Type;
    }
};

}  // namespace WelfareView
