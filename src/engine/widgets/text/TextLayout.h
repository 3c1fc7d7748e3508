#pragma once

#include <vector>

#include "engine/Vector2.h"
#include "engine/widgets/text/HorizontalAlignment.h"
#include "engine/widgets/text/ITextMeasurer.h"
#include "engine/widgets/text/TextLine.h"
#include "engine/widgets/text/TextSpan.h"

namespace engine::widgets {

// A text block broken into lines.
struct TextLayout {
    std::vector<TextLine> Lines;
    Vector2 Size;  // of the whole block
    float MaxLineWidth = 0.0f;
};

// Breaks spans into lines no wider than width (when wrap is on; words longer than that overflow)
// and aligns each line within width.
TextLayout LayOutText(const std::vector<TextSpan>& spans, float width, bool wrap, HorizontalAlignment align,
                      ITextMeasurer& measurer);

}  // namespace engine::widgets
