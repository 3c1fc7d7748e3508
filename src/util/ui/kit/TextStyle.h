#pragma once

#include "engine/widgets/Text.h"
#include "engine/widgets/text/HorizontalAlignment.h"
#include "engine/widgets/text/VerticalAlignment.h"

namespace ScreenKit {

// How a label reads: defined once per screen and derived with the With... calls, the way a style
// stack is, so labels of one look share one value. The defaults are a bare text's.
struct TextStyle {
    int Size = engine::widgets::Text::DefaultFontSize;
    engine::Rgba Colour{};
    engine::widgets::HorizontalAlignment Horizontal = engine::widgets::HorizontalAlignment::Left;
    engine::widgets::VerticalAlignment Vertical = engine::widgets::VerticalAlignment::Top;
    bool Wrap = true;
    // Off for a caption over a button, so the tap reaches the button.
    bool RaycastTarget = true;
    // Set: a text that would run out of its box (a long German word, say) shrinks down to this size.
    int MinSize = 0;

    constexpr TextStyle WithSize(int size) const {
        TextStyle style = *this;
        style.Size = size;
        return style;
    }
    constexpr TextStyle WithColour(engine::Rgba colour) const {
        TextStyle style = *this;
        style.Colour = colour;
        return style;
    }
    constexpr TextStyle Aligned(engine::widgets::HorizontalAlignment horizontal,
                                engine::widgets::VerticalAlignment vertical) const {
        TextStyle style = *this;
        style.Horizontal = horizontal;
        style.Vertical = vertical;
        return style;
    }
    constexpr TextStyle Centred() const {
        return Aligned(engine::widgets::HorizontalAlignment::Center,
                       engine::widgets::VerticalAlignment::Middle);
    }
    constexpr TextStyle WithWrap(bool wrap) const {
        TextStyle style = *this;
        style.Wrap = wrap;
        return style;
    }
    constexpr TextStyle ShrinkingTo(int minSize) const {
        TextStyle style = *this;
        style.MinSize = minSize;
        return style;
    }
    constexpr TextStyle WithRaycastTarget(bool target) const {
        TextStyle style = *this;
        style.RaycastTarget = target;
        return style;
    }

    void ApplyTo(engine::widgets::Text& text) const {
        text.SetFontSize(Size);
        text.SetColour(Colour);
        text.SetAlignment(Horizontal, Vertical);
        text.SetWordWrap(Wrap);
        text.SetRaycastTarget(RaycastTarget);
        text.SetMinFontSize(MinSize);
    }
};

}  // namespace ScreenKit
