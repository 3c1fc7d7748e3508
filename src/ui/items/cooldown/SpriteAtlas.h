#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/items/cooldown/IconsPair.h"

namespace ItemsCooldownView {

// The two tools shown at work on a cooling cell, by the item's category.
class SpriteAtlas {
public:
    static constexpr std::string_view ResourcesPath = "Icons/";

    explicit SpriteAtlas(std::map<std::string, IconsPair, std::less<>> spriteMatcher)
        : m_SpriteMatcher(std::move(spriteMatcher)) {}
    // The category table's tools: "Food" -> "Icons/Pan", "Icons/Spatula" and so on.
    static std::shared_ptr<SpriteAtlas> CreateDefault();

    std::optional<IconsPair> TryGetSprites(std::string_view category) const;

private:
    std::map<std::string, IconsPair, std::less<>> m_SpriteMatcher;
};

}  // namespace ItemsCooldownView
