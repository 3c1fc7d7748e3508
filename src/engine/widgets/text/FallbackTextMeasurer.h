#pragma once

#include <cstddef>
#include <string_view>

#include "engine/widgets/text/ITextMeasurer.h"

namespace engine::widgets {

// Every code point is AdvancePerSize x size wide (bold ones a little wider); lines are
// LineHeightPerSize x size high.
class FallbackTextMeasurer final : public ITextMeasurer {
public:
    static constexpr float AdvancePerSize = 0.5f;
    static constexpr float BoldAdvancePerSize = 0.55f;
    static constexpr float LineHeightPerSize = 1.2f;

    float MeasureWidth(std::string_view text, float size, FontStyle style) override;
    float LineHeight(float size) override { return size * LineHeightPerSize; }
};

// The code points of UTF-8 text: what the fallback counts.
std::size_t CountCodePoints(std::string_view utf8);

}  // namespace engine::widgets
