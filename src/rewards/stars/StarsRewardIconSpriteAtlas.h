#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/Sprites.h"
#include "values/RangeDictionary.h"

namespace RewardSystem {

// The stars dialog's picture by the count: a bigger heap for more stars. A sprite the art lacks
// gives none.
class StarsRewardIconSpriteAtlas {
public:
    static constexpr std::string_view ResourcesPath = "Icons/Premium";

    explicit StarsRewardIconSpriteAtlas(std::shared_ptr<const engine::Sprites> sprites = nullptr);

    // The sprite of the greatest count in the table not above the count.
    std::string GetSpriteName(std::uint32_t count) const { return m_SpritesNames.Get(count); }
    std::optional<std::string> GetIconSprite(std::uint32_t count) const;

private:
    ProjectUtils::RangeDictionary<std::uint32_t, std::string> m_SpritesNames;
    std::shared_ptr<const engine::Sprites> m_Sprites;
};

}  // namespace RewardSystem
