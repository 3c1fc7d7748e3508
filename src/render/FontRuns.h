#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "render/FontRun.h"

namespace engine::render {

// Which font of the chain draws a code point: the first that has it, or -1 when none does.
using FontFinder = std::function<int(char32_t)>;
// Whether one font has a code point.
using GlyphProbe = std::function<bool(int font, char32_t)>;

// Splits one line into runs, in logical order: each character goes to the first font that has it,
// except spaces, punctuation, marks and joiners, which stay with the run before them when its font
// has them (so a cluster or a sentence does not break up). A run also ends where the direction or
// a script that needs its own shaping changes. Characters no font has go to font 0.
std::vector<FontRun> SplitIntoFontRuns(std::string_view utf8, const FontFinder& find, const GlyphProbe& has);

// Whether the line reads from the right: its first letter (numbers do not count) is right to left.
bool StartsRightToLeft(std::string_view utf8);

// Puts runs into drawing order, left to right: a right-to-left line reads its runs from the right,
// and neighbouring runs of one direction keep their order among themselves.
void OrderForDisplay(std::vector<FontRun>& runs, bool lineRightToLeft);

}  // namespace engine::render
