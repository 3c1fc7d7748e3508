/*
 * Resizes its rectangle every frame so that it reaches from its pivot to the chosen screen edge,
 * measuring that edge in the rectangle's own space.
 */
#include "shell/scene/ScreenFitterBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "shell/scene/FitterMath.h"

namespace GameView {

void ScreenFitterBehaviour::Fit() {
    engine::RectTransform& rect = GetRectTransform();
    const engine::Vector2 screen = GetEngine().GetCanvasSize();
    const engine::Vector2 low = rect.InverseTransformPoint({0.0f, 0.0f});
    const engine::Vector2 high = rect.InverseTransformPoint(screen);
    const float edge = m_SnapMode == SnapMode::TopEdge ? std::max(low.Y, high.Y) : std::min(low.Y, high.Y);
    float fraction = rect.GetPivot().Y;
    if (edge > 0.0f) {
        fraction = 1.0f - rect.GetPivot().Y;
    }
    // With the pivot at that end of the rectangle no height can reach the edge, so the size stays
    // and the division by zero is avoided.
    if (fraction > 0.0f) {
        FitterMath::SetSize(rect, true, std::ceil(std::fabs(edge) / fraction));
    }
}

}  // namespace GameView
