/*
 * Each fit measures the parent and, if its size has changed, centres the rectangle on it, sets one
 * axis to the diagonal's length and turns it to match. The other axis keeps its size.
 */
#include "shell/scene/DiagonalFitterComponent.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "shell/scene/FitterMath.h"

namespace GameView {

namespace {

// Sets the pivot's position in the parent's space, keeping the anchors.
void SetLocalPosition(engine::RectTransform& rect, engine::Vector2 position) {
    const engine::Vector2 offset = rect.GetLocalPosition() - rect.GetAnchoredPosition();
    rect.SetAnchoredPosition(position - offset);
}

}  // namespace

void DiagonalFitterComponent::Fit() {
    engine::GameObject* parent = GetGameObject().GetParent();
    const engine::Rect container =
        parent ? parent->GetRectTransform().GetRect() : GetRectTransform().GetParentRect();
    const engine::Vector2 size = container.Size();
    // The remembered size starts at zero, so a parent without size is left alone until it gets
    // one.
    if (FitterMath::SquaredDistance(size, m_PrevContainerSize) < FitterMath::Epsilon) {
        return;
    }
    m_PrevContainerSize = size;
    if (!parent) {
        return;
    }
    engine::RectTransform& target = GetRectTransform();
    // The pivot moves first because the position set next is the pivot's, and the rectangle has to
    // turn about its centre.
    target.SetPivot({0.5f, 0.5f});
    SetLocalPosition(target, container.Center());
    const bool vertical = m_mode == Mode::VerticalCW || m_mode == Mode::VerticalCCW;
    const float diagonal = std::nearbyint(std::sqrt(size.X * size.X + size.Y * size.Y));
    FitterMath::SetSize(target, vertical, diagonal);
    // The factor turns radians into degrees. A 400 by 300 parent gives a length of 500 and about
    // 36.87 degrees, or 53.13 in the vertical modes.
    float angle = std::atan2(size.Y, size.X) * 57.29578f;
    if (vertical) {
        angle = 90.0f - angle;
    }
    if (m_mode == Mode::HorizontalCW || m_mode == Mode::VerticalCW) {
        angle = -angle;
    }
    target.SetLocalRotation(angle);
}

}  // namespace GameView
