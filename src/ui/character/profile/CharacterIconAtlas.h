#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/resources/Sprites.h"
#include "ui/character/profile/CharacterIcon.h"

namespace GameView {

// The sprite of a character icon: resources path + "/" + model + tag; none when the built-in
// sprites (when given) lack it.
class CharacterIconAtlas {
public:
    static constexpr std::string_view ResourcesPath = "CharacterIcons";

    explicit CharacterIconAtlas(std::string resourcesPath = std::string(ResourcesPath),
                                std::shared_ptr<const engine::Sprites> sprites = nullptr)
        : m_ResourcesPath(std::move(resourcesPath)), m_Sprites(std::move(sprites)) {}

    static std::string GetSpriteLastPathComponent(const CharacterIcon& icon) {
        return icon.Info.Model + icon.Tag;
    }
    std::string GetSprite(const CharacterIcon& icon) const {
        std::string path = m_ResourcesPath + "/" + GetSpriteLastPathComponent(icon);
        return m_Sprites && !m_Sprites->Find(path) ? std::string() : path;
    }

private:
    std::string m_ResourcesPath;
    std::shared_ptr<const engine::Sprites> m_Sprites;
};

}  // namespace GameView
