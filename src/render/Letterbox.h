#pragma once

#include "engine/Rect.h"
#include "engine/Vector2.h"

namespace engine::render {

// Where the canvas sits in a window or render output: scaled uniformly to fit and centred, with bars
// on the two sides that are left over. Output pixels have their origin at the top-left corner and y
// growing downwards; canvas space has its origin at the lower-left corner and y growing upwards.
struct Letterbox {
    Vector2 CanvasSize;
    float Scale = 0.0f;
    // Output pixel of the canvas's top-left corner (whole pixels, so edges stay sharp).
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;

    // The fit of canvasSize into outputSize; Scale is 0 when either has no area (a minimised window).
    static Letterbox Fit(Vector2 outputSize, Vector2 canvasSize);

    bool IsEmpty() const { return Scale <= 0.0f; }
    Vector2 ToCanvas(Vector2 outputPoint) const;
    Vector2 ToOutput(Vector2 canvasPoint) const;
    // The canvas rectangle in output pixels: X, Y is the top-left corner there.
    Rect CanvasRectInOutput() const;
};

}  // namespace engine::render
