/*
 * Scales a canvas to the largest size that fits an output, centres it, and converts points both
 * ways. Output y runs down from the top and canvas y up from the bottom, so both conversions flip
 * it.
 */
#include "render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

Letterbox Letterbox::Fit(Vector2 outputSize, Vector2 canvasSize) {
    Letterbox fit;
    fit.CanvasSize = canvasSize;
    if (!(outputSize.X > 0.0f && outputSize.Y > 0.0f && canvasSize.X > 0.0f && canvasSize.Y > 0.0f)) {
        return fit;
    }
    // An 800 by 844 output with a 390 by 844 canvas gives scale 1 and OffsetX 205.
    fit.Scale = std::min(outputSize.X / canvasSize.X, outputSize.Y / canvasSize.Y);
    fit.OffsetX = std::floor((outputSize.X - canvasSize.X * fit.Scale) / 2.0f);
    fit.OffsetY = std::floor((outputSize.Y - canvasSize.Y * fit.Scale) / 2.0f);
    return fit;
}

Vector2 Letterbox::ToCanvas(Vector2 outputPoint) const {
    if (IsEmpty()) {
        return {};
    }
    float x = (outputPoint.X - OffsetX) / Scale;
    float yFromTop = (outputPoint.Y - OffsetY) / Scale;
    return {x, CanvasSize.Y - yFromTop};
}

Vector2 Letterbox::ToOutput(Vector2 canvasPoint) const {
    return {OffsetX + canvasPoint.X * Scale, OffsetY + (CanvasSize.Y - canvasPoint.Y) * Scale};
}

Rect Letterbox::CanvasRectInOutput() const {
    return {OffsetX, OffsetY, CanvasSize.X * Scale, CanvasSize.Y * Scale};
}

}  // namespace engine::render
