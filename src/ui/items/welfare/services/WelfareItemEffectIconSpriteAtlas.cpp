/*
 * Checks that the effect's kind is a plain name before the base atlas looks up its icon; a refused
 * name gives no icon.
 */
#include "ui/items/welfare/services/WelfareItemEffectIconSpriteAtlas.h"

#include "engine/resources/PathCheck.h"

namespace WelfareView {

std::optional<std::string> WelfareItemEffectIconSpriteAtlas::GetIconSprite(
    const ItemsView::WelfareEffect& effect) const {
    if (!engine::IsSafeName(effect.Type)) {
        return std::nullopt;
    }
    return ItemIconSpriteAtlas::GetIconSprite(effect);
}

}  // namespace WelfareView
