/*
 * Builds an icon path from an item's category, name and, for clothes, the character's model, then
 * loads the sprite at that path.
 */
#include "ui/items/cells/icons/SpriteAtlas.h"

#include "core/items/ItemsCategory.h"
#include "values/Assert.h"

namespace ItemsView {

SpriteAtlas::SpriteAtlas(std::shared_ptr<const GameView::CharacterState> character,
                         std::shared_ptr<const BaseItemsView::SpriteResources> sprites)
    : m_Character(std::move(character)), m_Sprites(std::move(sprites)) {
    // GetIconSprite uses the sprites without a null check, so they are required here.
    DebugUtils::Assert::IsNotNull(m_Sprites);
}

std::string SpriteAtlas::GetIconLastPathComponent(std::string_view itemCategory, const std::string& name,
                                                  const std::string& model) {
    const std::string category(ItemsDefinition::ItemsCategory::IconsOf(itemCategory));
    // Clothes icons differ by model: model "A" and name "Hat" end in "/A/Hat", while icon category
    // "Pets" and name "Dog" give "Pets/Dog".
    if (category == ItemsDefinition::ItemsCategory::Clothes) {
        return category + "/" + model + "/" + name;
    }
    return category + "/" + name;
}

std::string SpriteAtlas::GetIconPath(const Item& item, const std::string& model) {
    return "Icons/" + GetIconLastPathComponent(item.Category(), item.Name(), model);
}

std::optional<std::string> SpriteAtlas::GetIconSprite(const Item& item) const {
    return m_Sprites->Load(GetIconPath(item, m_Character ? m_Character->Model : std::string()));
}

}  // namespace ItemsView
