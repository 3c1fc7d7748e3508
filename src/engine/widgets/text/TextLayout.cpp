/*
 * Turns styled spans into positioned runs on lines. Text is cut into atoms at its possible break
 * points, atoms that must stay together gather in a word, and a word goes on the current line or,
 * if it does not fit, on a new one. Closing a line fixes its height, alignment offset and runs and
 * moves the block's bottom down. These steps are lambdas sharing the line and word state of one
 * call, so a pending word has to be placed before its line is finished.
 */
#include "engine/widgets/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace engine::widgets {

namespace {

// A piece of one span that is measured and placed whole. Text points into the caller's span, which
// must stay unchanged during the layout; it is empty for a sprite.
struct Atom {
    std::size_t Span;
    std::string_view Text;
    float Width;
    bool EndsWithSpace;
    bool BreakAfter;
};

// One code point of UTF-8 at the start of s and its length; a broken byte counts as one.
std::pair<char32_t, std::size_t> Decode(std::string_view s) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(0);
    // The lead byte's high bits give the length; s must not be empty. For E3 81 82 the length is
    // 3, the lead keeps its low bits (3), and two steps of six bits give 0x3042, あ.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 1;
    if (length > s.size()) {
        return {0xFFFD, 1};
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {0xFFFD, 1};
        }
        c = (c << 6) | (byte(i) & 0x3F);
    }
    return {c, length};
}

// Chinese and Japanese are written without spaces: a line may break beside any of their characters.
bool IsIdeographic(char32_t c) {
    // Hangul lies outside these ranges, so Korean text breaks at its spaces.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing marks, small kana and the like never start a line; opening brackets never end one.
bool NeverStartsALine(char32_t c) {
    static constexpr std::u32string_view Marks =
        U"、。，．・：；？！ー）」』】〕〉》〙〗〟’”ゝゞヽヾ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
        U"）］｝，．！？：；～)]},.!?:;%";
    return Marks.find(c) != std::u32string_view::npos;
}
bool NeverEndsALine(char32_t c) {
    static constexpr std::u32string_view Marks = U"（「『【〔〈《〘〖〝‘“（［｛([{";
    return Marks.find(c) != std::u32string_view::npos;
}

// Where the first chunk of the text that may not be broken ends: after a run of spaces, or between
// two characters of which one is ideographic.
std::size_t ChunkEnd(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto [c, length] = Decode(text.substr(i));
        std::size_t next = i + length;
        if (c == ' ') {
            while (next < text.size() && text[next] == ' ') {
                ++next;
            }
            return next;
        }
        if (next >= text.size()) {
            return next;
        }
        // For "あ。い" there is no break before 。, so the scan moves on and returns after it, giving
        // the chunk "あ。". Spaces are kept with the text before them.
        char32_t following = Decode(text.substr(next)).first;
        if ((IsIdeographic(c) || IsIdeographic(following)) && following != ' ' && !NeverEndsALine(c) &&
            !NeverStartsALine(following)) {
            return next;
        }
        i = next;
    }
    return text.size();
}

std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

}  // namespace

TextLayout LayOutText(const std::vector<TextSpan>& spans, float width, bool wrap, HorizontalAlignment align,
                      ITextMeasurer& measurer) {
    TextLayout layout;
    TextLine line;
    std::vector<Atom> lineAtoms;
    float lineWidth = 0.0f;
    float lineIndent = 0.0f;
    std::optional<HorizontalAlignment> lineAlign;
    float emptyLineSize = spans.empty() ? 0.0f : spans.front().Size;

    auto finishLine = [&] {
        TextLine done;
        done.Top = layout.Size.Y;
        // Trailing spaces do not count for alignment.
        float trimmedWidth = lineWidth;
        // Only the last atom can need trimming. "aaa bbb " at 5 units a character is 40 wide; its
        // last atom shrinks from 20 to 15, leaving 35.
        if (!lineAtoms.empty() && lineAtoms.back().EndsWithSpace &&
            spans[lineAtoms.back().Span].Sprite.empty()) {
            const Atom& last = lineAtoms.back();
            const TextSpan& span = spans[last.Span];
            trimmedWidth -= last.Width - measurer.MeasureWidth(TrimEnd(last.Text), span.Size, span.Style);
        }
        float height = 0.0f;
        for (const Atom& atom : lineAtoms) {
            height = std::max(height, measurer.LineHeight(spans[atom.Span].Size));
        }
        // A line without atoms has no text to take a height from, so it uses the size noted at the
        // last break, or that of the first span.
        if (lineAtoms.empty()) {
            height = measurer.LineHeight(emptyLineSize);
        }
        HorizontalAlignment a = lineAlign.value_or(align);
        float offset = lineIndent;
        if (width > 0.0f && a != HorizontalAlignment::Left) {
            float free = width - lineIndent - trimmedWidth;
            offset += a == HorizontalAlignment::Center ? free / 2.0f : free;
        }
        float x = offset;
        // No atom has this index, so the first one opens a run and Runs.back() below is never
        // asked of an empty list.
        std::size_t previousSpan = spans.size();
        for (const Atom& atom : lineAtoms) {
            const TextSpan& span = spans[atom.Span];
            // Neighbouring atoms of one span share its look and become one run.
            if (atom.Span == previousSpan && span.Sprite.empty()) {
                done.Runs.back().Text += atom.Text;
                done.Runs.back().Width += atom.Width;
            } else {
                TextRun run;
                run.Text = std::string(atom.Text);
                run.Sprite = span.Sprite;
                run.X = x;
                run.Width = atom.Width;
                run.Colour = span.Colour;
                run.Size = span.Size;
                run.Style = span.Style;
                done.Runs.push_back(std::move(run));
            }
            previousSpan = atom.Span;
            x += atom.Width;
        }
        done.Width = lineIndent + trimmedWidth;
        done.Height = height;
        layout.Size.Y += height;
        layout.MaxLineWidth = std::max(layout.MaxLineWidth, done.Width);
        layout.Lines.push_back(std::move(done));
        lineAtoms.clear();
        lineWidth = 0.0f;
        lineAlign.reset();
        lineIndent = 0.0f;
    };

    // Words: atoms with no break opportunity between them.
    std::vector<Atom> word;
    float wordWidth = 0.0f;
    auto placeWord = [&] {
        if (word.empty())
            return;
        if (lineAtoms.empty()) {
            lineIndent = spans[word.front().Span].LineIndent;
            lineAlign = spans[word.front().Span].Align;
        }
        // A word too wide for any line still lands on an empty one, whole. The word's trailing
        // space counts here, and the small margin absorbs float rounding. At width 40, "aaa " and
        // "bbb " fill the line exactly and "ccc" starts the next.
        if (wrap && width > 0.0f && !lineAtoms.empty() &&
            lineIndent + lineWidth + wordWidth > width + 0.01f) {
            finishLine();
            // finishLine has reset both, so the new line takes them from its own first word.
            lineIndent = spans[word.front().Span].LineIndent;
            lineAlign = spans[word.front().Span].Align;
        }
        lineAtoms.insert(lineAtoms.end(), word.begin(), word.end());
        lineWidth += wordWidth;
        word.clear();
        wordWidth = 0.0f;
    };
    auto addAtom = [&](Atom atom) {
        // Whether a break is allowed was decided by the atom before. Two no-break spans in a row
        // hold together even across a space.
        bool canBreakBefore = !word.empty() && word.back().BreakAfter &&
                              !(spans[atom.Span].NoBreak && spans[word.back().Span].NoBreak);
        if (canBreakBefore)
            placeWord();
        wordWidth += atom.Width;
        word.push_back(atom);
    };

    for (std::size_t i = 0; i < spans.size(); ++i) {
        const TextSpan& span = spans[i];
        if (span.LineBreak) {
            // The pending word still belongs to the line being closed.
            placeWord();
            emptyLineSize = span.Size;
            finishLine();
            continue;
        }
        if (!span.Sprite.empty()) {
            // A sprite is as wide as its font size and allows no break after it, so it sticks to
            // the text that follows.
            addAtom({i, {}, span.Size, false, false});
            continue;
        }
        std::string_view rest = span.Text;
        while (!rest.empty()) {
            std::size_t end = span.NoBreak ? rest.size() : ChunkEnd(rest);
            std::string_view chunk = rest.substr(0, end);
            bool space = chunk.back() == ' ';
            // At the end of a span only a space allows a break: in "bb<b>bb</b>" the word goes on
            // in the next span and must not be split.
            bool breakAfter = space || end < rest.size();
            addAtom({i, chunk, measurer.MeasureWidth(chunk, span.Size, span.Style), space, breakAfter});
            rest.remove_prefix(end);
        }
    }
    placeWord();
    // A final line break leaves an empty line behind it: "a\n" gives two lines, while no spans
    // give none.
    if (!spans.empty() && (!lineAtoms.empty() || spans.back().LineBreak)) {
        finishLine();
    }
    layout.Size.X = layout.MaxLineWidth;
    return layout;
}

}  // namespace engine::widgets
