#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// The sprites of a rigged 2D character: for each body part (category) the sprite of each look
// (label).
class SpriteLibrary {
public:
    void Add(std::string category, std::string label, std::string sprite);
    // Empty when the library has no such entry.
    std::string GetSprite(std::string_view category, std::string_view label) const;

private:
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> m_Sprites;
};

}  // namespace engine
