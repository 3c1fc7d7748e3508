/*
 * Measures squared distances, which need no square root to compare, and sizes rectangles through
 * their size delta.
 */
#include "shell/scene/FitterMath.h"

#include "engine/RectTransform.h"

namespace GameView {

float FitterMath::SquaredDistance(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.X - b.X;
    const float dy = a.Y - b.Y;
    return dx * dx + dy * dy;
}

void FitterMath::SetSize(engine::RectTransform& rect, bool vertical, float size) {
    const engine::Rect parent = rect.GetParentRect();
    engine::Vector2 delta = rect.GetSizeDelta();
    if (vertical) {
        // The delta is added to the span between the anchors: size 500 in a parent 400 high needs
        // 100 with anchors 0 and 1, but 500 when they coincide.
        delta.Y = size - parent.Height * (rect.GetAnchorMax().Y - rect.GetAnchorMin().Y);
    } else {
        delta.X = size - parent.Width * (rect.GetAnchorMax().X - rect.GetAnchorMin().X);
    }
    rect.SetSizeDelta(delta);
}

}  // namespace GameView
