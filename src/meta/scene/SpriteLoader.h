#pragma once

#include <string>
#include <string_view>

namespace Meta::UI {

// The rocket's pictures live under "Rocket/".
struct SpriteLoader {
    static std::string GetSprite(std::string_view name) { return "Rocket/" + std::string(name); }
    static std::string GetIconSprite(std::string_view name) { return GetSprite(std::string(name) + "_icon"); }
};

}  // namespace Meta::UI
