#pragma once

#include <vector>

#include "engine/widgets/text/TextRun.h"

namespace engine::widgets {

// One laid-out line of a text block.
struct TextLine {
    std::vector<TextRun> Runs;
    float Top = 0.0f;  // distance from the top of the text block
    float Width = 0.0f;
    float Height = 0.0f;
};

}  // namespace engine::widgets
