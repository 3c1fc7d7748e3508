#pragma once

#include "engine/tween/Tween.h"
#include "engine/widgets/Graphic.h"

// A graphic's alpha as a tween reads and writes it: its colour's alpha, kept within 0 to 1.
struct GraphicFade {
    static float Alpha(const engine::widgets::Graphic& graphic);
    static void SetAlpha(engine::widgets::Graphic& graphic, float alpha);
    static engine::tween::Tween To(engine::widgets::Graphic& graphic, float alpha, float duration);
};
