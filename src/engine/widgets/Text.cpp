/*
 * Turns a string into styled spans and the spans into laid-out lines, caching each step. Setters
 * only mark as stale what they affect, and the work is done when a getter next asks. GetLayout and
 * GetPreferredSize go through GetSpans first, because it may find the colour changed and drop the
 * layout. The unwrapped width is a third cache, with its own flag and measurer.
 */
#include "engine/widgets/Text.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine::widgets {

void Text::SetText(std::string text) {
    if (text != m_Text) {
        m_Text = std::move(text);
        Invalidate();
    }
}

void Text::SetFontSize(int size) {
    size = std::max(1, size);
    if (size != m_FontSize) {
        m_FontSize = size;
        Invalidate();
    }
}

void Text::SetMinFontSize(int size) {
    size = std::max(0, size);
    if (size != m_MinFontSize) {
        m_MinFontSize = size;
        // The spans are built at the full font size, so only the layout depends on this limit.
        m_LayoutValid = false;
    }
}

// The horizontal alignment is an input to LayOutText, so a change drops the layout; the vertical
// one is not and is merely stored.
void Text::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    if (horizontal != m_HorizontalAlignment) {
        m_HorizontalAlignment = horizontal;
        m_LayoutValid = false;
    }
    m_VerticalAlignment = vertical;
}

void Text::SetWordWrap(bool wrap) {
    if (wrap != m_WordWrap) {
        m_WordWrap = wrap;
        m_LayoutValid = false;
    }
}

void Text::SetRichText(bool rich) {
    if (rich != m_RichText) {
        m_RichText = rich;
        Invalidate();
    }
}

void Text::SetStyleSheet(const TextStyleSheet& styles) {
    m_Styles = &styles;
    Invalidate();
}

void Text::Invalidate() {
    m_SpansValid = false;
    m_LayoutValid = false;
    m_UnwrappedValid = false;
}

const std::vector<TextSpan>& Text::GetSpans() {
    // The colour is baked into the spans; a colour change re-parses.
    if (!m_SpansValid || m_SpansColour != GetDrawColour()) {
        m_SpansColour = GetDrawColour();
        m_Spans = m_RichText
                      ? ParseTextMarkup(m_Text, m_SpansColour, static_cast<float>(m_FontSize), *m_Styles)
                      : PlainTextSpans(m_Text, m_SpansColour, static_cast<float>(m_FontSize));
        m_SpansValid = true;
        // The layout was made from the old spans, so it has to be rebuilt with them.
        m_LayoutValid = false;
    }
    return m_Spans;
}

const TextLayout& Text::GetLayout(ITextMeasurer& measurer, float width) {
    const auto& spans = GetSpans();
    bool shrinks = m_MinFontSize > 0 && m_MinFontSize < m_FontSize;
    // Text that does not shrink uses -1, so a change of the rectangle's height does not force a
    // new layout.
    float height = shrinks ? GetRectTransform().GetRect().Height : -1.0f;
    if (!m_LayoutValid || m_LayoutMeasurer != &measurer || m_LayoutWidth != width ||
        m_LayoutHeight != height) {
        m_Layout = LayOutText(spans, width, m_WordWrap, m_HorizontalAlignment, measurer);
        auto outOfBox = [&] {
            // A width or height of zero or less sets no limit. The 0.01 keeps rounding in the
            // measurements from triggering a shrink.
            return (width > 0.0f && m_Layout.MaxLineWidth > width + 0.01f) ||
                   (height > 0.0f && m_Layout.Size.Y > height + 0.01f);
        };
        // One step at a time: the largest size that fits, as texts of one screen then keep alike.
        for (int size = m_FontSize - 1; shrinks && size >= m_MinFontSize && outOfBox(); --size) {
            // Starts from the full-size spans each time, so scales do not multiply up. With a font
            // size of 24, trying 18 scales by 0.75, and a span styled at 32 becomes 24. If nothing
            // fits, the layout at the minimum size stays.
            std::vector<TextSpan> smaller = spans;
            float scale = static_cast<float>(size) / static_cast<float>(m_FontSize);
            for (TextSpan& span : smaller) {
                span.Size *= scale;
            }
            m_Layout = LayOutText(smaller, width, m_WordWrap, m_HorizontalAlignment, measurer);
        }
        m_LayoutMeasurer = &measurer;
        m_LayoutWidth = width;
        m_LayoutHeight = height;
        m_LayoutValid = true;
    }
    return m_Layout;
}

Vector2 Text::GetPreferredSize(ITextMeasurer& measurer) {
    const auto& spans = GetSpans();
    if (!m_UnwrappedValid || m_UnwrappedMeasurer != &measurer) {
        // Measured at the full font size into its own field, so this unwrapped layout does not
        // replace m_Layout. The height below comes from GetLayout and so reflects any shrinking.
        m_UnwrappedWidth = LayOutText(spans, 0.0f, false, HorizontalAlignment::Left, measurer).Size.X;
        m_UnwrappedMeasurer = &measurer;
        m_UnwrappedValid = true;
    }
    float width = GetRectTransform().GetRect().Width;
    return {m_UnwrappedWidth, GetLayout(measurer, width).Size.Y};
}

std::string Text::GetPlainText() {
    std::string plain;
    for (const TextSpan& span : GetSpans()) {
        // Line breaks are spans of their own, so they are turned back into newlines here.
        plain += span.LineBreak ? std::string("\n") : span.Text;
    }
    return plain;
}

}  // namespace engine::widgets
