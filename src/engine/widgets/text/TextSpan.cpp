/*
 * Turns text with tags into a flat list of spans, each carrying its full look, and offers escaped
 * and tag-free routes for text that must show as written. The parser walks the text once: a tag
 * changes the current colour, size, style and so on, and text met later is stamped with that
 * state. A tag that is not recognised, or has a bad value, stays visible as text. Named styles are
 * expanded by parsing their opening and closing markup with the same parser, so they act on the
 * same state.
 */
#include "engine/widgets/text/TextSpan.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::widgets {

namespace {

// Limits how deep style markup may open further styles; without it a style that opens itself would
// recurse without end.
constexpr int MaxStyleDepth = 4;

// Strips one pair of matching quotes. The length check keeps a lone quote from serving as both
// ends.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The whole text must be a finite number: "12px", "inf" and an empty value are refused.
std::optional<float> ParseFloat(std::string_view text) {
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Tries hex first, then the names, which must match exactly, case included.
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

// Holds the state that tags change. It keeps a reference to the style sheet and pointers to open
// styles, so both must stay valid while it parses.
class MarkupParser {
public:
    static constexpr std::string_view NoParse = "noparse";
    static constexpr std::string_view NoParseEnd = "</noparse>";

    MarkupParser(Rgba colour, float size, const TextStyleSheet& styles) : m_BaseSize(size), m_Styles(styles) {
        // The starting values stay at the bottom of both stacks, since Pop keeps the last entry;
        // back() is therefore valid after stray closing tags.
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
            if (close == std::string_view::npos) {
                AppendText(text.substr(pos));
                return;
            }
            // Another < before the closing > means the first one was plain text. In "x<y<b>",
            // "x<y" is emitted and the scan resumes at "<b>".
            if (nextOpen < close) {
                AppendText(text.substr(pos, nextOpen - pos));
                pos = nextOpen;
                continue;
            }
            AppendText(text.substr(pos, open - pos));
            std::string_view tag = text.substr(open + 1, close - open - 1);
            if (tag == NoParse) {
                // Up to the closing tag (or the end) the text shows as written, tags and all.
                const std::size_t end = text.find(NoParseEnd, close + 1);
                AppendText(text.substr(close + 1, end == std::string_view::npos ? end : end - close - 1));
                if (end == std::string_view::npos) {
                    return;
                }
                pos = end + NoParseEnd.size();
                continue;
            }
            // A refused tag is put back with its brackets.
            if (!ApplyTag(tag, depth)) {
                AppendText(text.substr(open, close - open + 1));
            }
            pos = close + 1;
        }
    }

    std::vector<TextSpan> Take() { return std::move(m_Spans); }

private:
    // Returns whether the tag was understood; false makes Parse show it as text.
    bool ApplyTag(std::string_view tag, int depth) {
        auto valueOf = [&](std::string_view prefix) -> std::optional<std::string_view> {
            if (tag.substr(0, prefix.size()) == prefix) {
                return Unquote(tag.substr(prefix.size()));
            }
            return std::nullopt;
        };
        // Counters let these tags nest: after two openings and one closing, bold is still on.
        // Stopping at zero keeps a stray closing tag from cancelling a later opening.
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
        // Indent and alignment do not nest: closing drops them altogether instead of restoring an
        // outer value.
        if (tag == "/line-indent")
            return m_Indent = 0.0f, true;
        if (tag == "/align")
            return m_Align.reset(), true;
        if (tag == "/style") {
            if (m_StyleStack.empty()) {
                return true;
            }
            const TextStyleSheet::Style* style = m_StyleStack.back();
            // Popped before its closing markup is parsed, so a closing tag in that markup acts on
            // the next outer style and the recursion runs out with the stack.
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
            float current = m_Sizes.back();
            std::optional<float> size;
            // Relative to the size in force: at 10, "150%" gives 15, "+4" gives 14 and "-4" gives
            // 6, while "20" is taken as is. The sign is cut off first because from_chars does not
            // accept a plus.
            if (!value.empty() && value.back() == '%') {
                if (auto p = ParseFloat(value.substr(0, value.size() - 1)))
                    size = current * *p / 100.0f;
            } else if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
                if (auto d = ParseFloat(value.substr(1)))
                    size = current + (value.front() == '+' ? *d : -*d);
            } else {
                size = ParseFloat(value);
            }
            // A result of zero or less is refused, so "-12" at size 10 shows as text.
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
                // The style is not expanded, but its place is held so that its closing tag does
                // not close an outer style.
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
            // A sprite takes the current size, which the layout uses as its width.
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

    void AppendText(std::string_view text) {
        while (!text.empty()) {
            std::size_t newline = text.find('\n');
            std::string_view chunk = text.substr(0, newline);
            if (!chunk.empty()) {
                TextSpan span = Current();
                // Text that looks the same continues the last span, even if a closed tag or a
                // stray < split it on the way. This matters to the layout, which at a span's end
                // breaks only after a space. Breaks and sprites stay spans of their own.
                TextSpan* last = m_Spans.empty() ? nullptr : &m_Spans.back();
                if (last != nullptr && !last->LineBreak && last->Sprite.empty() &&
                    last->Colour == span.Colour && last->Size == span.Size && last->Style == span.Style &&
                    last->NoBreak == span.NoBreak && last->LineIndent == span.LineIndent &&
                    last->Align == span.Align) {
                    last->Text += chunk;
                } else {
                    span.Text = std::string(chunk);
                    m_Spans.push_back(std::move(span));
                }
            }
            if (newline == std::string_view::npos) {
                return;
            }
            // Each newline becomes a break span: "a\n\nb" gives a, two breaks and b.
            AppendBreak();
            text.remove_prefix(newline + 1);
        }
    }

    float m_BaseSize;
    const TextStyleSheet& m_Styles;
    std::vector<TextSpan> m_Spans;
    std::vector<Rgba> m_Colours;
    std::vector<float> m_Sizes;
    std::vector<const TextStyleSheet::Style*> m_StyleStack;
    int m_Bold = 0;
    int m_Italic = 0;
    int m_NoBreak = 0;
    float m_Indent = 0.0f;
    std::optional<HorizontalAlignment> m_Align;
};

}  // namespace

std::vector<TextSpan> ParseTextMarkup(std::string_view text, Rgba colour, float size,
                                      const TextStyleSheet& styles) {
    MarkupParser parser(colour, size, styles);
    parser.Parse(text, 0);
    return parser.Take();
}

// Wraps text so that ParseTextMarkup shows it literally.
std::string EscapeMarkup(std::string_view text) {
    // A closing tag inside would end the span early: outside a span the parser does not know it as
    // a tag, so it stays as written between two spans.
    constexpr std::string_view Open = "<noparse>";
    constexpr std::string_view Close = "</noparse>";
    std::string escaped(Open);
    std::size_t pos = 0;
    for (std::size_t found = text.find(Close); found != std::string_view::npos;
         found = text.find(Close, pos)) {
        // "a</noparse>b" becomes "<noparse>a</noparse></noparse><noparse>b</noparse>": the first
        // closing tag ends the span, the second is shown.
        escaped.append(text.substr(pos, found - pos)).append(Close).append(Close).append(Open);
        pos = found + Close.size();
    }
    escaped.append(text.substr(pos)).append(Close);
    return escaped;
}

// Splits at newlines only and leaves tags as text. Empty pieces add no span, so empty text gives
// an empty list.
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
        // The same span is reused as the break; the text was copied into the list before.
        span.Text.clear();
        span.LineBreak = true;
        spans.push_back(span);
        text.remove_prefix(newline + 1);
    }
    return spans;
}

}  // namespace engine::widgets
