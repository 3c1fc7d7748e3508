/*
 * Turns places in a scene's space into the position and scale of flat rectangles. The two drawing
 * behaviours read the Transform3D of their own object and write its RectTransform in LateUpdate,
 * after the frame's updates have moved things.
 */
#include "engine/space/Transform3D.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"

namespace engine {

Vector3 Transform3D::GetWorldPosition() const {
    Vector3 position = m_LocalPosition;
    for (const GameObject* parent = GetGameObject().GetParent(); parent != nullptr;
         parent = parent->GetParent()) {
        // A parent without a Transform3D adds nothing, but the walk goes on past it to the parents
        // above.
        if (const auto* transform = parent->GetComponent<Transform3D>()) {
            position = position + transform->GetLocalPosition();
        }
    }
    return position;
}

bool Camera3D::Project(Vector3 world, Projection& projection) const {
    const float depth = world.Z - m_Position.Z;
    // Returns before the division, so the scale is always finite for a finite focal length, and
    // leaves projection untouched.
    if (depth <= NearDepth) {
        return false;
    }
    projection.Scale = m_FocalLength / depth;
    projection.Point = {(world.X - m_Position.X) * projection.Scale,
                        (world.Y - m_Position.Y) * projection.Scale};
    return true;
}

void ProjectedPanel::Apply() {
    const auto* transform = GetGameObject().GetComponent<Transform3D>();
    if (m_Camera == nullptr || transform == nullptr) {
        return;
    }
    RectTransform& rect = GetGameObject().GetRectTransform();
    Camera3D::Projection projection;
    if (!m_Camera->Project(transform->GetWorldPosition(), projection)) {
        // Zero scale hides the panel; the position stays as it was until the point is in front
        // again.
        rect.SetLocalScale({0.0f, 0.0f});
        return;
    }
    rect.SetAnchoredPosition(projection.Point);
    rect.SetLocalScale({projection.Scale, projection.Scale});
}

void ProjectedPanel::LateUpdate(float /*deltaTime*/) {
    Apply();
}

// The sign is dropped, so 180 degrees gives full width and not a mirrored picture; 60 gives 0.5.
float TurningSprite::WidthShare(float yawDegrees) {
    const float share = std::abs(std::cos(yawDegrees * std::numbers::pi_v<float> / 180.0f));
    return share < MinWidthShare ? MinWidthShare : share;
}

void TurningSprite::Apply() {
    const auto* transform = GetGameObject().GetComponent<Transform3D>();
    if (transform == nullptr) {
        return;
    }
    RectTransform& rect = GetGameObject().GetRectTransform();
    rect.SetLocalScale({WidthShare(transform->GetYaw()), rect.GetLocalScale().Y});
}

void TurningSprite::LateUpdate(float /*deltaTime*/) {
    Apply();
}

}  // namespace engine
