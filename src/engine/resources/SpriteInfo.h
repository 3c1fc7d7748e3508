#pragma once

#include <string>

#include "engine/resources/Rgba.h"

namespace engine {

// How a sprite is drawn: an emoji glyph when Glyph is set, otherwise a shape filled with Colour
// (which also tints a glyph).
struct SpriteInfo {
    std::string Name;
    std::string Glyph;  // UTF-8, may be empty
    std::string Shape;  // "rect", "rounded" or "circle"
    Rgba Colour;
};

}  // namespace engine
