#pragma once

#include <string_view>

#include "engine/widgets/text/FontStyle.h"

namespace engine::widgets {

// How wide text is, for layout: the renderer measures with its fonts; headless code uses the
// fallback, whose numbers depend only on the text.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    virtual float MeasureWidth(std::string_view text, float size, FontStyle style) = 0;
    virtual float LineHeight(float size) = 0;
};

}  // namespace engine::widgets
