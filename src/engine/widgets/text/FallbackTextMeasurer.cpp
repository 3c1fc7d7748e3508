/*
 * Estimates text width without a font, from the number of code points, the size and the bold flag;
 * italic changes nothing.
 */
#include "engine/widgets/text/FallbackTextMeasurer.h"

#include <algorithm>

namespace engine::widgets {

float FallbackTextMeasurer::MeasureWidth(std::string_view text, float size, FontStyle style) {
    float advance = style.Bold ? BoldAdvancePerSize : AdvancePerSize;
    return static_cast<float>(CountCodePoints(text)) * advance * size;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "aé" has three bytes but
// counts as 2.
std::size_t CountCodePoints(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace engine::widgets
