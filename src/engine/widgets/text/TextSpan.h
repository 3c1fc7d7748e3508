#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Rgba.h"
#include "engine/widgets/text/FontStyle.h"
#include "engine/widgets/text/HorizontalAlignment.h"
#include "engine/widgets/text/TextStyleSheet.h"

namespace engine::widgets {

// A chunk of text with one look, or one inline sprite, or a line break.
struct TextSpan {
    std::string Text;
    std::string Sprite;  // set: an inline sprite instead of text
    bool LineBreak = false;
    Rgba Colour;
    float Size = 0.0f;
    FontStyle Style;
    bool NoBreak = false;
    float LineIndent = 0.0f;
    std::optional<HorizontalAlignment> Align;
};

// Splits text with style tags into spans: <b>, <i>, <color=#RRGGBB[AA] or a name>, <size=n, n%,
// +n or -n>, <style="Name">, <sprite name=x>, <nobr>, <line-indent=n or n%>, <align=left, center
// or right>, <br>, and their closing tags. A tag it does not know stays as written.
std::vector<TextSpan> ParseTextMarkup(std::string_view text, Rgba colour, float size,
                                      const TextStyleSheet& styles = TextStyleSheet::Default());

// The text wrapped so that it shows as written inside markup (a typed name with angle brackets).
std::string EscapeMarkup(std::string_view text);

// The spans as plain text, for spans made without markup.
std::vector<TextSpan> PlainTextSpans(std::string_view text, Rgba colour, float size);

}  // namespace engine::widgets
