// Colours come from the sprite table and from style tags in translated texts: only "#RRGGBB" and
// "#RRGGBBAA" read as colours, each reads back to the digits it was written with, and a colour
// tag takes exactly what the colour reader takes.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/Rgba.h"
#include "engine/widgets/text/TextSpan.h"

namespace {

bool IsHexColourText(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    for (char c : text.substr(1)) {
        if (std::isxdigit(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::Rgba> colour = engine::ParseHexColour(text);
    if (colour.has_value() != IsHexColourText(text)) {
        __builtin_trap();
    }
    if (colour) {
        char written[10];
        std::snprintf(written, sizeof(written), "#%02X%02X%02X%02X", colour->R, colour->G, colour->B,
                      colour->A);
        std::string upper(text);
        for (char& c : upper) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        if (text.size() == 7) {
            upper += "FF";
        }
        if (upper != written) {
            __builtin_trap();
        }
    }

    // The same text as the value of a colour tag around one word.
    if (text.find('>') == std::string_view::npos && text.find('<') == std::string_view::npos) {
        const engine::Rgba base{1, 2, 3, 4};
        const std::string markup = "<color=" + std::string(text) + ">w</color>";
        const auto spans = engine::widgets::ParseTextMarkup(markup, base, 20.0f);
        if (colour) {
            if (spans.size() != 1 || spans[0].Text != "w" || !(spans[0].Colour == *colour)) {
                __builtin_trap();
            }
        } else if (!spans.empty() && spans[0].Text == "w" && spans[0].Colour == base && spans.size() == 1) {
            __builtin_trap();  // a refused value leaves the tag as written
        }
    }
    return 0;
}
