/*
 * Maps a star count to a sprite path through a table of lower bounds.
 */
#include "rewards/stars/StarsRewardIconSpriteAtlas.h"

namespace RewardSystem {

StarsRewardIconSpriteAtlas::StarsRewardIconSpriteAtlas(std::shared_ptr<const engine::Sprites> sprites)
    : m_Sprites(std::move(sprites)) {
    // Starting at 0 gives every count an entry; 4 stars, for instance, take the entry at 3,
    // "Stars2".
    m_SpritesNames.Add(0, "Stars1");
    m_SpritesNames.Add(3, "Stars2");
    m_SpritesNames.Add(5, "Stars3");
    m_SpritesNames.Add(10, "Stars4");
    m_SpritesNames.Add(15, "Stars5");
    m_SpritesNames.Add(30, "Stars6");
}

std::optional<std::string> StarsRewardIconSpriteAtlas::GetIconSprite(std::uint32_t count) const {
    std::string path = std::string(ResourcesPath) + "/" + GetSpriteName(count);
    // Without a sprite collection the path is returned unchecked.
    if (m_Sprites != nullptr && m_Sprites->Find(path) == nullptr) {
        return std::nullopt;
    }
    return path;
}

}  // namespace RewardSystem
