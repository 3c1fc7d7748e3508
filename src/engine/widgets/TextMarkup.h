#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector2.h"
#include "engine/resources/Rgba.h"

namespace engine::widgets {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct FontStyle {
    bool Bold = false;
    bool Italic = false;
    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

// How wide text is, for layout: the renderer measures with its fonts; headless code uses the
// fallback, whose numbers depend only on the text.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    virtual float MeasureWidth(std::string_view text, float size, FontStyle style) = 0;
    virtual float LineHeight(float size) = 0;
};

// Every code point is AdvancePerSize x size wide (bold ones a little wider); lines are
// LineHeightPerSize x size high.
class FallbackTextMeasurer final : public ITextMeasurer {
public:
    static constexpr float AdvancePerSize = 0.5f;
    static constexpr float BoldAdvancePerSize = 0.55f;
    static constexpr float LineHeightPerSize = 1.2f;

    float MeasureWidth(std::string_view text, float size, FontStyle style) override;
    float LineHeight(float size) override { return size * LineHeightPerSize; }
};

std::size_t CountCodePoints(std::string_view utf8);

// Named styles for <style="Name">: the markup put in place of the opening and the closing tag.
class TextStyleSheet {
public:
    struct Style {
        std::string Opening;
        std::string Closing;
    };

    // The game's styles ("Highlighted", "Reduced" and their variants).
    static const TextStyleSheet& Default();

    void Set(std::string name, Style style) { m_Styles[std::move(name)] = std::move(style); }
    const Style* Find(std::string_view name) const;

private:
    std::map<std::string, Style, std::less<>> m_Styles;
};

// A piece of text with one look, or one inline sprite, or a line break.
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

// The spans as plain text, for spans made without markup.
std::vector<TextSpan> PlainTextSpans(std::string_view text, Rgba colour, float size);

struct TextRun {
    std::string Text;
    std::string Sprite;
    float X = 0.0f;  // from the line's left edge, after alignment
    float Width = 0.0f;
    Rgba Colour;
    float Size = 0.0f;
    FontStyle Style;
};

struct TextLine {
    std::vector<TextRun> Runs;
    float Top = 0.0f;  // distance from the top of the text block
    float Width = 0.0f;
    float Height = 0.0f;
};

struct TextLayout {
    std::vector<TextLine> Lines;
    Vector2 Size;  // of the whole block
    float MaxLineWidth = 0.0f;
};

// Breaks spans into lines no wider than width (when wrap is on; words longer than that overflow)
// and aligns each line within width.
TextLayout LayOutText(const std::vector<TextSpan>& spans, float width, bool wrap, HorizontalAlignment align,
                      ITextMeasurer& measurer);

}  // namespace engine::widgets
