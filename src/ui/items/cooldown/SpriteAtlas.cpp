/*
 * Builds the sprite map from the category table and answers look-ups from it.
 */
#include "ui/items/cooldown/SpriteAtlas.h"

#include <utility>

#include "core/items/CategoryInfo.h"

namespace ItemsCooldownView {

std::shared_ptr<SpriteAtlas> SpriteAtlas::CreateDefault() {
    std::map<std::string, IconsPair, std::less<>> tools;
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        // A category without a first tool gets no entry, so TryGetSprites returns nullopt for it.
        if (!info.FirstTool.empty()) {
            tools.emplace(info.Name, IconsPair{std::string(ResourcesPath) + std::string(info.FirstTool),
                                               std::string(ResourcesPath) + std::string(info.SecondTool)});
        }
    }
    return std::make_shared<SpriteAtlas>(std::move(tools));
}

std::optional<IconsPair> SpriteAtlas::TryGetSprites(std::string_view category) const {
    // The map's std::less<> lets find take the string_view without building a string.
    auto it = m_SpriteMatcher.find(category);
    if (it == m_SpriteMatcher.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace ItemsCooldownView
