#pragma once

#include <string>

#include "engine/resources/Rgba.h"
#include "engine/widgets/text/FontStyle.h"

namespace engine::widgets {

// A chunk of a laid-out line with one look.
struct TextRun {
    std::string Text;
    std::string Sprite;
    float X = 0.0f;  // from the line's left edge, after alignment
    float Width = 0.0f;
    Rgba Colour;
    float Size = 0.0f;
    FontStyle Style;
};

}  // namespace engine::widgets
