/*
 * Looks up a service's icon by name once the name has passed the check; "a/b" or an empty name
 * gives no icon.
 */
#include "ui/items/welfare/services/WelfareItemIconSpriteAtlas.h"

#include "engine/resources/PathCheck.h"

namespace WelfareView {

std::optional<std::string> WelfareItemIconSpriteAtlas::GetIconSprite(const IWelfareItem& item) const {
    if (!engine::IsSafeName(item.Name())) {
        return std::nullopt;
    }
    return ItemIconSpriteAtlas::GetIconSprite(item);
}

}  // namespace WelfareView
