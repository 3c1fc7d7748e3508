/*
 * Holds the bold and italic flags, comparable so that equally styled text can be merged.
 */
#pragma once

namespace engine::widgets {

struct FontStyle {
    bool Bold = false;
    bool Italic = false;
    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

}  // namespace engine::widgets
