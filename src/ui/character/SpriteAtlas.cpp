/*
 * Maps a portrait to sprite paths for the head and the body and tells whether its clothes need a
 * background. Paths are built from the portrait's fields, then checked against the sprite store,
 * so callers get an empty string for a picture that is not there.
 */
#include "ui/character/SpriteAtlas.h"

#include <algorithm>
#include <utility>

namespace CharacterView {

SpriteAtlas::SpriteAtlas(std::string defaultClothesName, std::vector<std::string> clothesWithBackground,
                         std::shared_ptr<const engine::Sprites> sprites)
    : m_DefaultClothesName(std::move(defaultClothesName)),
      m_ClothesWithBackground(std::move(clothesWithBackground)),
      m_Sprites(std::move(sprites)) {}

std::string SpriteAtlas::HeadPath(const Portrait& portrait) {
    // Age and mood are joined with no separator, so picture names must follow that form.
    return "Images/" + portrait.Model + "/Head/" + std::string(ToString(portrait.Age)) +
           std::string(ToString(portrait.Mood));
}

std::string SpriteAtlas::BodyPath(const std::string& model, const std::string& clothes) {
    return "Images/" + model + "/Body/" + clothes;
}

std::string SpriteAtlas::GetHeadSprite(const Portrait& portrait) const {
    return Existing(HeadPath(portrait));
}

std::string SpriteAtlas::GetBodySprite(const Portrait& portrait) const {
    // Empty clothes take the default name before the path is built.
    return Existing(
        BodyPath(portrait.Model, portrait.Clothes.empty() ? m_DefaultClothesName : portrait.Clothes));
}

bool SpriteAtlas::IsBackgroundVisible(const Portrait& portrait) const {
    return std::find(m_ClothesWithBackground.begin(), m_ClothesWithBackground.end(), portrait.Clothes) !=
           m_ClothesWithBackground.end();
}

std::string SpriteAtlas::Existing(std::string path) const {
    // Without a sprite store nothing can be checked, and the path is returned as built.
    if (m_Sprites && !m_Sprites->Find(path)) {
        return {};
    }
    return path;
}

}  // namespace CharacterView
