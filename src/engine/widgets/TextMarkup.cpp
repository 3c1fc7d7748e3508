/*
 * Turns a string into styled spans, and spans into positioned lines. ParseTextMarkup runs a
 * MarkupParser that keeps the current look in small stacks and counters and stamps it on the spans
 * it emits; PlainTextSpans emits the same kind of spans but leaves tags as text. LayOutText
 * measures the spans through an ITextMeasurer, gathers them into words and lines, and copies their
 * text into runs. The spans must stay unchanged during layout, which works on views into their
 * strings.
 */
#include "engine/widgets/TextMarkup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::widgets {

// Italic does not change the width. Two bold characters at size 24 take 2 x 0.55 x 24 = 26.4.
float FallbackTextMeasurer::MeasureWidth(std::string_view text, float size, FontStyle style) {
    float advance = style.Bold ? BoldAdvancePerSize : AdvancePerSize;
    return static_cast<float>(CountCodePoints(text)) * advance * size;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the two bytes C3 A9 count
// as one. Malformed input is not rejected.
std::size_t CountCodePoints(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Built on the first call and shared from then on. The percentages are taken from the size in
// force where the style is used, not from a fixed size.
const TextStyleSheet& TextStyleSheet::Default() {
    static const TextStyleSheet sheet = [] {
        TextStyleSheet s;
        s.Set("Highlighted", {"<color=#FFB300><b>", "</b></color>"});
        s.Set("Highlighted0", {"<color=#43A047><b>", "</b></color>"});
        s.Set("Highlighted1", {"<color=#E53935><b>", "</b></color>"});
        s.Set("Reduced", {"<size=80%><color=#8A8A8A>", "</color></size>"});
        s.Set("Reduced1", {"<size=70%>", "</size>"});
        s.Set("Reduced2", {"<size=60%><color=#8A8A8A>", "</color></size>"});
        return s;
    }();
    return sheet;
}

// Null for an unknown name. The map's std::less<> lets a string_view be looked up without making a
// string.
const TextStyleSheet::Style* TextStyleSheet::Find(std::string_view name) const {
    auto it = m_Styles.find(name);
    return it == m_Styles.end() ? nullptr : &it->second;
}

namespace {

// Bounds the recursion between Parse and ApplyTag: a style whose opening markup names itself would
// otherwise never end.
constexpr int MaxStyleDepth = 4;

// Strips one pair of equal quotes. A lone quote or an unequal pair stays in the value.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The whole text must be a number, so "12px" and an empty text give nothing. from_chars also
// accepts "inf" and "nan", which the isfinite test turns away.
std::optional<float> ParseFloat(std::string_view text) {
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Hex comes first, then the names, which must match exactly, case included.
std::optional<Rgba> ParseColourValue(std::string_view value) {
    if (auto hex = ParseHexColour(value)) {
        return hex;
    }
    static constexpr std::pair<std::string_view, Rgba> Named[] = {
        {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},       {"red", {255, 0, 0, 255}},
        {"green", {0, 255, 0, 255}},     {"blue", {0, 0, 255, 255}},      {"yellow", {255, 235, 4, 255}},
        {"orange", {255, 128, 0, 255}},  {"purple", {160, 32, 240, 255}}, {"grey", {128, 128, 128, 255}},
    };
    for (const auto& [name, colour] : Named) {
        if (name == value) {
            return colour;
        }
    }
    return std::nullopt;
}

// Holds the look in force at the current point of the text. Nested calls of Parse for style markup
// share this state, so tags in a style's opening act on the text after it.
class MarkupParser {
public:
    // The base colour and size lie at the bottom of their stacks and Pop leaves them there, so
    // back() can be read at any time.
    MarkupParser(Rgba colour, float size, const TextStyleSheet& styles) : m_BaseSize(size), m_Styles(styles) {
        m_Colours.push_back(colour);
        m_Sizes.push_back(size);
    }

    void Parse(std::string_view text, int depth) {
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t open = text.find('<', pos);
            if (open == std::string_view::npos) {
                AppendText(text.substr(pos));
                return;
            }
            std::size_t close = text.find('>', open + 1);
            std::size_t nextOpen = text.find('<', open + 1);
            // With no '>' ahead no later tag can close either, so the rest is plain text.
            if (close == std::string_view::npos) {
                AppendText(text.substr(pos));
                return;
            }
            // The first '<' was not a tag. In "a < b <b>c" the second '<' at 6 comes before the
            // '>' at 8, so "a < b " goes out as text and the scan resumes at 6. When there is no
            // further '<', npos is larger than close and this is skipped.
            if (nextOpen < close) {
                AppendText(text.substr(pos, nextOpen - pos));
                pos = nextOpen;
                continue;
            }
            // This text must go out before ApplyTag changes the look, since AppendText reads the
            // look in force when it is called.
            AppendText(text.substr(pos, open - pos));
            std::string_view tag = text.substr(open + 1, close - open - 1);
            if (!ApplyTag(tag, depth)) {
                AppendText(text.substr(open, close - open + 1));
            }
            pos = close + 1;
        }
    }

    std::vector<TextSpan> Take() { return std::move(m_Spans); }

private:
    // Returns true when the tag is used up. On false the state is unchanged and Parse writes the
    // tag out as text.
    bool ApplyTag(std::string_view tag, int depth) {
        auto valueOf = [&](std::string_view prefix) -> std::optional<std::string_view> {
            if (tag.substr(0, prefix.size()) == prefix) {
                return Unquote(tag.substr(prefix.size()));
            }
            return std::nullopt;
        };
        // Bold, italic and nobr are counters, not flags, so in "<b><b>x</b>y</b>" the y is still
        // bold. A stray closing tag stops at 0 and cannot cancel a later opening one.
        if (tag == "b")
            return ++m_Bold, true;
        if (tag == "/b")
            return m_Bold = std::max(0, m_Bold - 1), true;
        if (tag == "i")
            return ++m_Italic, true;
        if (tag == "/i")
            return m_Italic = std::max(0, m_Italic - 1), true;
        if (tag == "nobr")
            return ++m_NoBreak, true;
        if (tag == "/nobr")
            return m_NoBreak = std::max(0, m_NoBreak - 1), true;
        if (tag == "br")
            return AppendBreak(), true;
        if (tag == "/color")
            return Pop(m_Colours), true;
        if (tag == "/size")
            return Pop(m_Sizes), true;
        if (tag == "/line-indent")
            return m_Indent = 0.0f, true;
        if (tag == "/align")
            return m_Align.reset(), true;
        if (tag == "/style") {
            if (m_StyleStack.empty()) {
                return true;
            }
            const TextStyleSheet::Style* style = m_StyleStack.back();
            // Popped before the closing markup is parsed, so a </style> inside that markup would
            // close the next outer style, not this one again.
            m_StyleStack.pop_back();
            if (style != nullptr) {
                Parse(style->Closing, depth + 1);
            }
            return true;
        }
        if (auto v = valueOf("color=")) {
            auto colour = ParseColourValue(*v);
            if (!colour)
                return false;
            m_Colours.push_back(*colour);
            return true;
        }
        if (auto v = valueOf("size=")) {
            std::string_view value = *v;
            // Relative sizes start from the enclosing size: at 20, <size=80%> gives 16 and a
            // <size=50%> inside it gives 8.
            float current = m_Sizes.back();
            std::optional<float> size;
            if (!value.empty() && value.back() == '%') {
                if (auto p = ParseFloat(value.substr(0, value.size() - 1)))
                    size = current * *p / 100.0f;
            } else if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
                // The sign is cut off and applied by hand because from_chars does not take a
                // leading '+'.
                if (auto d = ParseFloat(value.substr(1)))
                    size = current + (value.front() == '+' ? *d : -*d);
            } else {
                size = ParseFloat(value);
            }
            // A result of zero or less is refused: <size=-30> at size 20 would give -10, so the
            // tag stays as text.
            if (!size || *size <= 0.0f)
                return false;
            m_Sizes.push_back(*size);
            return true;
        }
        if (auto v = valueOf("style=")) {
            const TextStyleSheet::Style* style = m_Styles.Find(*v);
            if (style == nullptr)
                return false;
            if (depth >= MaxStyleDepth) {
                // Past the limit the style adds no markup, but an entry is still pushed so that
                // its </style> does not close an outer style.
                m_StyleStack.push_back(nullptr);
                return true;
            }
            m_StyleStack.push_back(style);
            Parse(style->Opening, depth + 1);
            return true;
        }
        if (auto v = valueOf("sprite name=")) {
            if (v->empty())
                return false;
            // A sprite carries the current look too; LayOutText takes its width from the size.
            TextSpan span = Current();
            span.Sprite = std::string(*v);
            m_Spans.push_back(std::move(span));
            return true;
        }
        if (auto v = valueOf("line-indent=")) {
            auto indent = ParseFloat(*v);
            if (!indent)
                return false;
            m_Indent = std::max(0.0f, *indent);
            return true;
        }
        if (auto v = valueOf("align=")) {
            if (*v == "left")
                m_Align = HorizontalAlignment::Left;
            else if (*v == "center")
                m_Align = HorizontalAlignment::Center;
            else if (*v == "right")
                m_Align = HorizontalAlignment::Right;
            else
                return false;
            return true;
        }
        return false;
    }

    template <class T>
    static void Pop(std::vector<T>& stack) {
        // The last entry is the base value, so surplus closing tags do nothing.
        if (stack.size() > 1)
            stack.pop_back();
    }

    TextSpan Current() const {
        TextSpan span;
        span.Colour = m_Colours.back();
        span.Size = m_Sizes.back();
        span.Style = {m_Bold > 0, m_Italic > 0};
        span.NoBreak = m_NoBreak > 0;
        span.LineIndent = m_Indent;
        span.Align = m_Align;
        return span;
    }

    void AppendBreak() {
        TextSpan span = Current();
        span.LineBreak = true;
        m_Spans.push_back(std::move(span));
    }

    // Cuts the text at newlines, each of which becomes a break span. A piece with the same look as
    // the text span before it is joined to it, so "a<b></b>c" gives the single span "ac".
    void AppendText(std::string_view text) {
        while (!text.empty()) {
            std::size_t newline = text.find('\n');
            std::string_view piece = text.substr(0, newline);
            if (!piece.empty()) {
                TextSpan span = Current();
                TextSpan* last = m_Spans.empty() ? nullptr : &m_Spans.back();
                if (last != nullptr && !last->LineBreak && last->Sprite.empty() &&
                    last->Colour == span.Colour && last->Size == span.Size && last->Style == span.Style &&
                    last->NoBreak == span.NoBreak && last->LineIndent == span.LineIndent &&
                    last->Align == span.Align) {
                    last->Text += piece;
                } else {
                    span.Text = std::string(piece);
                    m_Spans.push_back(std::move(span));
                }
            }
            if (newline == std::string_view::npos) {
                return;
            }
            AppendBreak();
            text.remove_prefix(newline + 1);
        }
    }

    float m_BaseSize;
    // Must outlive the parser; the entries of m_StyleStack point into it as well.
    const TextStyleSheet& m_Styles;
    std::vector<TextSpan> m_Spans;
    std::vector<Rgba> m_Colours;
    std::vector<float> m_Sizes;
    // Styles still open, innermost last; null stands for one opened past MaxStyleDepth.
    std::vector<const TextStyleSheet::Style*> m_StyleStack;
    int m_Bold = 0;
    int m_Italic = 0;
    int m_NoBreak = 0;
    float m_Indent = 0.0f;
    std::optional<HorizontalAlignment> m_Align;
};

// The smallest piece that layout moves as a whole. Text is a view into the span's string and is
// empty for a sprite.
struct Atom {
    std::size_t Span;
    std::string_view Text;
    float Width;
    bool EndsWithSpace;
};

std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

}  // namespace

std::vector<TextSpan> ParseTextMarkup(std::string_view text, Rgba colour, float size,
                                      const TextStyleSheet& styles) {
    MarkupParser parser(colour, size, styles);
    parser.Parse(text, 0);
    return parser.Take();
}

// "a\n\nb" gives a, break, break, b; an empty text gives no spans.
std::vector<TextSpan> PlainTextSpans(std::string_view text, Rgba colour, float size) {
    std::vector<TextSpan> spans;
    while (true) {
        std::size_t newline = text.find('\n');
        TextSpan span;
        span.Colour = colour;
        span.Size = size;
        span.Text = std::string(text.substr(0, newline));
        if (!span.Text.empty())
            spans.push_back(span);
        if (newline == std::string_view::npos)
            break;
        span.Text.clear();
        span.LineBreak = true;
        spans.push_back(span);
        text.remove_prefix(newline + 1);
    }
    return spans;
}

// Spans are cut into atoms, atoms without a break between them gather in word, placeWord moves
// words to lineAtoms, and finishLine turns those into a TextLine. A width of zero or less turns
// off both wrapping and alignment.
TextLayout LayOutText(const std::vector<TextSpan>& spans, float width, bool wrap, HorizontalAlignment align,
                      ITextMeasurer& measurer) {
    TextLayout layout;
    TextLine line;
    std::vector<Atom> lineAtoms;
    float lineWidth = 0.0f;
    float lineIndent = 0.0f;
    std::optional<HorizontalAlignment> lineAlign;
    // Gives the height of a line without atoms: the first span's size to begin with, then that of
    // the latest break.
    float emptyLineSize = spans.empty() ? 0.0f : spans.front().Size;

    auto finishLine = [&] {
        TextLine done;
        done.Top = layout.Size.Y;
        // Trailing spaces do not count for alignment.
        float trimmedWidth = lineWidth;
        // Only the last atom needs trimming, as an atom takes in the whole run of spaces after it.
        // With 10 per character, "ab " is 30 wide and counts as 20.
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
        if (lineAtoms.empty()) {
            height = measurer.LineHeight(emptyLineSize);
        }
        HorizontalAlignment a = lineAlign.value_or(align);
        float offset = lineIndent;
        if (width > 0.0f && a != HorizontalAlignment::Left) {
            // At width 100, with indent 10 and text 40 wide, 50 is free: a centred line starts at
            // 35, a right-aligned one at 60. When the text is too wide, free is negative and the
            // line starts further left.
            float free = width - lineIndent - trimmedWidth;
            offset += a == HorizontalAlignment::Center ? free / 2.0f : free;
        }
        float x = offset;
        // Not a valid index, so the first atom is sure to open a run before Runs.back() is used.
        std::size_t previousSpan = spans.size();
        for (const Atom& atom : lineAtoms) {
            const TextSpan& span = spans[atom.Span];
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
        // A word alone on its line is not wrapped, so one that is too long overflows instead of
        // leaving an empty line. The 0.01 absorbs rounding: at 10 per character, "aaaa " and "bbbb
        // " fill 100 exactly and share a line.
        if (wrap && width > 0.0f && !lineAtoms.empty() &&
            lineIndent + lineWidth + wordWidth > width + 0.01f) {
            finishLine();
            // finishLine has just reset both, so the word that opens the new line sets them again.
            lineIndent = spans[word.front().Span].LineIndent;
            lineAlign = spans[word.front().Span].Align;
        }
        lineAtoms.insert(lineAtoms.end(), word.begin(), word.end());
        lineWidth += wordWidth;
        word.clear();
        wordWidth = 0.0f;
    };
    // A line may break only after a space. "un<b>break</b>able" is three atoms but one word, and a
    // space between two nobr spans is no break either.
    auto addAtom = [&](Atom atom) {
        bool canBreakBefore = !word.empty() && word.back().EndsWithSpace &&
                              !(spans[atom.Span].NoBreak && spans[word.back().Span].NoBreak);
        if (canBreakBefore)
            placeWord();
        wordWidth += atom.Width;
        word.push_back(atom);
    };

    for (std::size_t i = 0; i < spans.size(); ++i) {
        const TextSpan& span = spans[i];
        if (span.LineBreak) {
            // The pending word belongs to the line that ends here, so it is placed before
            // finishLine.
            placeWord();
            emptyLineSize = span.Size;
            finishLine();
            continue;
        }
        if (!span.Sprite.empty()) {
            addAtom({i, {}, span.Size, false});
            continue;
        }
        std::string_view rest = span.Text;
        while (!rest.empty()) {
            std::size_t end = rest.find(' ');
            if (span.NoBreak || end == std::string_view::npos) {
                end = rest.size();
            } else {
                // The piece keeps the spaces after it: "ab  cd" becomes "ab  " and "cd". It is at
                // least one character long, so the loop always advances.
                end = rest.find_first_not_of(' ', end);
                if (end == std::string_view::npos)
                    end = rest.size();
            }
            std::string_view piece = rest.substr(0, end);
            addAtom({i, piece, measurer.MeasureWidth(piece, span.Size, span.Style), piece.back() == ' '});
            rest.remove_prefix(end);
        }
    }
    placeWord();
    // A text that ends in a break gets an empty last line, so "a\n" has two lines; no spans give
    // no lines.
    if (!spans.empty() && (!lineAtoms.empty() || spans.back().LineBreak)) {
        finishLine();
    }
    layout.Size.X = layout.MaxLineWidth;
    return layout;
}

}  // namespace engine::widgets
