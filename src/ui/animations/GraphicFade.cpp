/*
 * Converts between a colour's 8-bit alpha and the 0 to 1 range that tweens use.
 */
#include "ui/animations/GraphicFade.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/tween/Shortcuts.h"

float GraphicFade::Alpha(const engine::widgets::Graphic& graphic) {
    return static_cast<float>(graphic.GetColour().A) / 255.0f;
}

void GraphicFade::SetAlpha(engine::widgets::Graphic& graphic, float alpha) {
    engine::Rgba colour = graphic.GetColour();
    // Without the clamp, 1.1 would become 281 and wrap to 25 in eight bits. Rounding takes 0.5 to
    // 128.
    colour.A = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    graphic.SetColour(colour);
}

engine::tween::Tween GraphicFade::To(engine::widgets::Graphic& graphic, float alpha, float duration) {
    return engine::tween::FadeTo(graphic, &Alpha, &SetAlpha, alpha, duration);
}
