/*
 * Stores sprites under category and label pairs; adding a pair again replaces its sprite, and a
 * lookup needs both parts to match exactly.
 */
#include "engine/animator/SpriteLibrary.h"

namespace engine {

void SpriteLibrary::Add(std::string category, std::string label, std::string sprite) {
    m_Sprites[{std::move(category), std::move(label)}] = std::move(sprite);
}

std::string SpriteLibrary::GetSprite(std::string_view category, std::string_view label) const {
    auto it = m_Sprites.find(std::pair<std::string, std::string>(category, label));
    return it == m_Sprites.end() ? std::string() : it->second;
}

}  // namespace engine
