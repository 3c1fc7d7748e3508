/*
 * Cuts one line of UTF-8 into runs that one font can draw, then sorts those runs from left to
 * right. SplitIntoFontRuns walks the code points once, asks ICU for each one's direction and
 * script, and either extends the last run or opens a new one, so the runs cover the text without
 * gaps or overlaps. OrderForDisplay rearranges the finished runs in place and needs the direction
 * StartsRightToLeft gives for the same text.
 */
#include "render/FontRuns.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace engine::render {

namespace {

enum class Strength { Neutral, LeftToRight, RightToLeft };

// Digits count as left to right here, so a number inside Arabic text gets a run of its own;
// spaces, punctuation and marks come out Neutral.
Strength StrengthOf(char32_t c) {
    switch (u_charDirection(static_cast<UChar32>(c))) {
        case U_LEFT_TO_RIGHT:
        case U_EUROPEAN_NUMBER:
        case U_ARABIC_NUMBER:
            return Strength::LeftToRight;
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
            return Strength::RightToLeft;
        default:
            return Strength::Neutral;
    }
}

bool IsNumber(char32_t c) {
    UCharDirection d = u_charDirection(static_cast<UChar32>(c));
    return d == U_EUROPEAN_NUMBER || d == U_ARABIC_NUMBER;
}

// Marks, joiners and variation selectors belong to the character before them, glyph or not.
bool ClingsToPrevious(char32_t c) {
    UCharDirection d = u_charDirection(static_cast<UChar32>(c));
    return d == U_DIR_NON_SPACING_MARK || d == U_BOUNDARY_NEUTRAL ||
           u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_VARIATION_SELECTOR) ||
           u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_JOIN_CONTROL);
}

// The script a run is shaped as: empty for the scripts the shaper handles without being told.
std::string ShapingScript(char32_t c) {
    UErrorCode error = U_ZERO_ERROR;
    UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &error);
    if (U_FAILURE(error)) {
        return {};
    }
    switch (script) {
        case USCRIPT_COMMON:
        case USCRIPT_INHERITED:
        case USCRIPT_LATIN:
        case USCRIPT_CYRILLIC:
        case USCRIPT_GREEK:
        case USCRIPT_HAN:
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA:
        case USCRIPT_HANGUL:
        case USCRIPT_BOPOMOFO:
            return {};
        default: {
            const char* name = uscript_getShortName(script);
            return name != nullptr ? std::string(name) : std::string();
        }
    }
}

template <typename Visit>
void ForEachCodePoint(std::string_view utf8, Visit visit) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(utf8.data());
    auto length = static_cast<std::int32_t>(utf8.size());
    std::int32_t i = 0;
    while (i < length) {
        std::int32_t begin = i;
        UChar32 c = 0;
        // U8_NEXT moves i on by at least one byte even when the sequence is broken, and then
        // leaves c negative, so the loop ends.
        U8_NEXT(s, i, length, c);
        // A broken byte sequence draws as the replacement character.
        visit(static_cast<std::size_t>(begin), static_cast<std::size_t>(i),
              static_cast<char32_t>(c < 0 ? 0xFFFD : c));
    }
}

}  // namespace

bool StartsRightToLeft(std::string_view utf8) {
    bool found = false;
    bool rightToLeft = false;
    ForEachCodePoint(utf8, [&](std::size_t, std::size_t, char32_t c) {
        // StrengthOf calls numbers strong, so they have to be skipped before it is asked. A line
        // without letters stays false.
        if (found || IsNumber(c)) {
            return;
        }
        Strength s = StrengthOf(c);
        if (s != Strength::Neutral) {
            found = true;
            rightToLeft = s == Strength::RightToLeft;
        }
    });
    return rightToLeft;
}

std::vector<FontRun> SplitIntoFontRuns(std::string_view utf8, const FontFinder& find, const GlyphProbe& has) {
    std::vector<FontRun> runs;
    bool lineRightToLeft = StartsRightToLeft(utf8);
    // Whether the last run has met a letter or digit yet; until then its direction and script are
    // provisional.
    bool runHasStrong = false;
    ForEachCodePoint(utf8, [&](std::size_t begin, std::size_t end, char32_t c) {
        Strength strength = StrengthOf(c);
        if (!runs.empty() && strength == Strength::Neutral &&
            (ClingsToPrevious(c) || has(runs.back().Font, c))) {
            runs.back().End = end;
            return;
        }
        // A neutral gets here when it opens the line or the last run's font lacks it. When find
        // gives -1 the font becomes 0, so an emoji no font has still joins a font 0 run before it.
        int font = std::max(find(c), 0);
        std::string script = strength == Strength::Neutral ? std::string() : ShapingScript(c);
        bool rightToLeft = strength == Strength::RightToLeft;
        if (!runs.empty()) {
            FontRun& run = runs.back();
            // In one font, only a strong character can break a run. A digit after Devanagari does:
            // both are left to right, but the digit's script is empty and the run's is Deva.
            bool joins = run.Font == font && (strength == Strength::Neutral || !runHasStrong ||
                                              (run.RightToLeft == rightToLeft && run.Script == script));
            if (joins) {
                if (strength != Strength::Neutral && !runHasStrong) {
                    run.RightToLeft = rightToLeft;
                    run.Script = script;
                    runHasStrong = true;
                }
                run.End = end;
                return;
            }
        }
        FontRun run;
        run.Begin = begin;
        run.End = end;
        run.Font = font;
        // An opening neutral borrows the direction of the run before it, or the line's when it
        // comes first.
        run.RightToLeft = strength == Strength::Neutral
                              ? (runs.empty() ? lineRightToLeft : runs.back().RightToLeft)
                              : rightToLeft;
        run.Script = script;
        runHasStrong = strength != Strength::Neutral;
        runs.push_back(std::move(run));
    });
    return runs;
}

void OrderForDisplay(std::vector<FontRun>& runs, bool lineRightToLeft) {
    if (lineRightToLeft) {
        std::reverse(runs.begin(), runs.end());
    }
    // Blocks that read against the line keep their logical order when reversed, and vice versa.
    bool against = !lineRightToLeft;
    // Take a right-to-left line with logical runs R, A, B, where A and B read left to right: the
    // full reversal gives B, A, R, and reversing the block B, A gives A, B, R.
    for (auto first = runs.begin(); first != runs.end();) {
        if (first->RightToLeft != against) {
            ++first;
            continue;
        }
        auto last =
            std::find_if(first, runs.end(), [&](const FontRun& r) { return r.RightToLeft != against; });
        std::reverse(first, last);
        first = last;
    }
}

}  // namespace engine::render
