#pragma once

#include <string>

#include "engine/widgets/Graphic.h"
#include "engine/widgets/text/HorizontalAlignment.h"
#include "engine/widgets/text/ITextMeasurer.h"
#include "engine/widgets/text/TextLayout.h"
#include "engine/widgets/text/TextSpan.h"
#include "engine/widgets/text/TextStyleSheet.h"
#include "engine/widgets/text/VerticalAlignment.h"

namespace engine::widgets {

// Text in the object's rectangle, with style tags unless rich text is off. The laid-out lines are
// kept until the text, its look or the width changes, so a frame re-uses them.
class Text : public Graphic {
public:
    static constexpr int DefaultFontSize = 24;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    int GetFontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    // Below the font size: when the text would run out of its box, it is laid out smaller, down to
    // this size (0, as it starts: it keeps its size).
    int GetMinFontSize() const { return m_MinFontSize; }
    void SetMinFontSize(int size);
    HorizontalAlignment GetHorizontalAlignment() const { return m_HorizontalAlignment; }
    VerticalAlignment GetVerticalAlignment() const { return m_VerticalAlignment; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    bool GetWordWrap() const { return m_WordWrap; }
    void SetWordWrap(bool wrap);
    bool GetRichText() const { return m_RichText; }
    void SetRichText(bool rich);
    // Styles for <style="...">; the game's sheet unless set. Must outlive the text.
    void SetStyleSheet(const TextStyleSheet& styles);

    const std::vector<TextSpan>& GetSpans();
    // The lines for a rectangle of width (and of the object's height, for a text that shrinks).
    const TextLayout& GetLayout(ITextMeasurer& measurer, float width);
    // Width of the longest unbroken line and the height when wrapped at the current width.
    Vector2 GetPreferredSize(ITextMeasurer& measurer);
    // The text without tags: what a player reads.
    std::string GetPlainText();

private:
    void Invalidate();

    std::string m_Text;
    int m_FontSize = DefaultFontSize;
    int m_MinFontSize = 0;
    HorizontalAlignment m_HorizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment m_VerticalAlignment = VerticalAlignment::Top;
    bool m_WordWrap = true;
    bool m_RichText = true;
    const TextStyleSheet* m_Styles = &TextStyleSheet::Default();

    bool m_SpansValid = false;
    std::vector<TextSpan> m_Spans;
    Rgba m_SpansColour;
    bool m_LayoutValid = false;
    TextLayout m_Layout;
    ITextMeasurer* m_LayoutMeasurer = nullptr;
    float m_LayoutWidth = -1.0f;
    float m_LayoutHeight = -1.0f;
    bool m_UnwrappedValid = false;
    ITextMeasurer* m_UnwrappedMeasurer = nullptr;
    float m_UnwrappedWidth = 0.0f;
};

}  // namespace engine::widgets
