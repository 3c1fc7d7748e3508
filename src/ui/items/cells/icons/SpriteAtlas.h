#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/CharacterState.h"
#include "ui/items/baseviews/SpriteResources.h"
#include "ui/items/cells/icons/IconBehaviour.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// Item icons under "Icons/" by category; clothes by the character's model too, extra jobs as jobs.
class SpriteAtlas final : public IconBehaviour::ISpriteAtlas {
public:
    SpriteAtlas(std::shared_ptr<const GameView::CharacterState> character,
                std::shared_ptr<const BaseItemsView::SpriteResources> sprites);

    // The path under "Icons/": the category the item's icons are kept under, the model for
    // clothes, the name.
    static std::string GetIconLastPathComponent(std::string_view category, const std::string& name,
                                                const std::string& model);
    static std::string GetIconPath(const Item& item, const std::string& model);
    std::optional<std::string> GetIconSprite(const Item& item) const override;

private:
    std::shared_ptr<const GameView::CharacterState> m_Character;
    std::shared_ptr<const BaseItemsView::SpriteResources> m_Sprites;
};

}  // namespace ItemsView
