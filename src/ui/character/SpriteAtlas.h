#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Sprites.h"
#include "ui/character/CharacterBehaviour.h"
#include "ui/character/portrait/Portrait.h"

namespace CharacterView {

// The static sprites by path: "Images/{Model}/Head/{Age}{Mood}" and "Images/{Model}/Body/{Clothes}".
class SpriteAtlas final : public CharacterBehaviour::ISpriteAtlas {
public:
    // Sprites: the built-in sprites, to tell a missing one; without them every path counts.
    SpriteAtlas(std::string defaultClothesName, std::vector<std::string> clothesWithBackground,
                std::shared_ptr<const engine::Sprites> sprites = nullptr);

    std::string GetBodySprite(const Portrait& portrait) const override;
    std::string GetHeadSprite(const Portrait& portrait) const override;
    bool IsBackgroundVisible(const Portrait& portrait) const override;

    static std::string HeadPath(const Portrait& portrait);
    static std::string BodyPath(const std::string& model, const std::string& clothes);

private:
    std::string Existing(std::string path) const;

    std::string m_DefaultClothesName;
    std::vector<std::string> m_ClothesWithBackground;
    std::shared_ptr<const engine::Sprites> m_Sprites;
};

}  // namespace CharacterView
