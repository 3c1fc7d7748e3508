/*
 * Works out where an object's rectangle lies from its anchors, pivot and size and from the
 * rectangles above it. Nothing is cached: queries that depend on the parents walk up to the root,
 * whose parent rectangle is the canvas, so a change higher up shows at the next call. A point goes
 * up by being scaled, turned and then moved at each level, and comes down by undoing those steps
 * from the root.
 */
#include "engine/RectTransform.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

namespace {

Vector2 Rotate(Vector2 v, float degrees) {
    // Returns the input exactly, with no rounding from the sine and cosine.
    if (degrees == 0.0f) {
        return v;
    }
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return {static_cast<float>(v.X * c - v.Y * s), static_cast<float>(v.X * s + v.Y * c)};
}

// A zero scale flattens its axis and has no inverse; 0 stands in for the infinity or NaN a
// division would give.
float SafeDivide(float value, float by) {
    return by != 0.0f ? value / by : 0.0f;
}

}  // namespace

const RectTransform* RectTransform::Parent() const {
    GameObject* parent = m_Owner->GetParent();
    return parent ? &parent->GetRectTransform() : nullptr;
}

Vector2 RectTransform::GetOffsetMin() const {
    return m_AnchoredPosition - m_SizeDelta * m_Pivot;
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // The upper-right offset must stay put, so the size shrinks by the move and the position takes
    // the share beyond the pivot. With pivot 0.25, size delta 100 and position 0 the offsets are
    // -25 and 75; setting 10 moves by 35, giving size 65 and position 26.25, and the upper offset
    // is still 75.
    const Vector2 offset = value - GetOffsetMin();
    m_SizeDelta = m_SizeDelta - offset;
    m_AnchoredPosition = m_AnchoredPosition + offset * (Vector2{1.0f, 1.0f} - m_Pivot);
}

Vector2 RectTransform::GetOffsetMax() const {
    return m_AnchoredPosition + m_SizeDelta * (Vector2{1.0f, 1.0f} - m_Pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    // Here the lower-left offset stays put, so the position takes the pivot's share of the growth.
    const Vector2 offset = value - GetOffsetMax();
    m_SizeDelta = m_SizeDelta + offset;
    m_AnchoredPosition = m_AnchoredPosition + offset * m_Pivot;
}

Rect RectTransform::GetParentRect() const {
    if (const RectTransform* parent = Parent()) {
        return parent->GetRect();
    }
    const Vector2 canvas = m_Owner->GetEngine().GetCanvasSize();
    return {0.0f, 0.0f, canvas.X, canvas.Y};
}

Rect RectTransform::GetRect() const {
    const Rect parent = GetParentRect();
    // Equal anchors span nothing and leave the size delta as the whole size. Anchors 0 and 1 in a
    // parent 200 wide with a delta of -20 give 180.
    const Vector2 size = parent.Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    return {-m_Pivot.X * size.X, -m_Pivot.Y * size.Y, size.X, size.Y};
}

Vector2 RectTransform::GetLocalPosition() const {
    const Rect parent = GetParentRect();
    // The reference point lies between the anchors at the pivot's fraction. In a parent running
    // from -50 to 50, anchors 0 and 1 with pivot 0.25 put it at -25.
    const Vector2 reference = m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot;
    return parent.Min() + parent.Size() * reference + m_AnchoredPosition;
}

Vector2 RectTransform::TransformPoint(Vector2 local) const {
    Vector2 p = local;
    for (const RectTransform* t = this; t; t = t->Parent()) {
        // Scaling comes before turning, so an uneven scale acts along the object's own axes. The
        // result is in the parent's space, ready for the next pass.
        p = t->GetLocalPosition() + Rotate(p * t->m_LocalScale, t->m_LocalRotation);
    }
    return p;
}

Vector2 RectTransform::InverseTransformPoint(Vector2 world) const {
    // Links lead only upwards but the inverse has to start at the root, so the chain is collected
    // first and then walked backwards.
    std::vector<const RectTransform*> chain;
    for (const RectTransform* t = this; t; t = t->Parent()) {
        chain.push_back(t);
    }
    Vector2 p = world;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const RectTransform* t = *it;
        const Vector2 unrotated = Rotate(p - t->GetLocalPosition(), -t->m_LocalRotation);
        p = {SafeDivide(unrotated.X, t->m_LocalScale.X), SafeDivide(unrotated.Y, t->m_LocalScale.Y)};
    }
    return p;
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    return {TransformPoint({r.XMin(), r.YMin()}), TransformPoint({r.XMin(), r.YMax()}),
            TransformPoint({r.XMax(), r.YMax()}), TransformPoint({r.XMax(), r.YMin()})};
}

float RectTransform::GetWorldRotation() const {
    float rotation = 0.0f;
    for (const RectTransform* t = this; t; t = t->Parent()) {
        rotation += t->m_LocalRotation;
    }
    return rotation;
}

Vector2 RectTransform::GetWorldScale() const {
    Vector2 scale{1.0f, 1.0f};
    for (const RectTransform* t = this; t; t = t->Parent()) {
        scale = scale * t->m_LocalScale;
    }
    return scale;
}

// Measures against the current parent, so a caller keeping a placement across a reparent must read
// the world values before the change and call this after it. On an axis where the parent's scale
// is zero, the world scale is stored as it is.
void RectTransform::SetWorldPlacement(Vector2 worldPivot, float worldRotation, Vector2 worldScale) {
    const RectTransform* parent = Parent();
    const float parentRotation = parent ? parent->GetWorldRotation() : 0.0f;
    const Vector2 parentScale = parent ? parent->GetWorldScale() : Vector2{1.0f, 1.0f};
    m_LocalRotation = worldRotation - parentRotation;
    m_LocalScale = {parentScale.X != 0.0f ? worldScale.X / parentScale.X : worldScale.X,
                    parentScale.Y != 0.0f ? worldScale.Y / parentScale.Y : worldScale.Y};
    SetWorldPosition(worldPivot);
}

void RectTransform::SetWorldPosition(Vector2 worldPivot) {
    const RectTransform* parent = Parent();
    // For a root the canvas point is already in the parent's space, as the canvas rectangle starts
    // at (0, 0).
    const Vector2 local = parent ? parent->InverseTransformPoint(worldPivot) : worldPivot;
    const Rect parentRect = GetParentRect();
    const Vector2 reference = m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot;
    // GetLocalPosition solved for the anchored position, so both must use the same reference
    // point.
    m_AnchoredPosition = local - (parentRect.Min() + parentRect.Size() * reference);
}

Vector2 RectTransform::TransformVector(Vector2 local) const {
    // Subtracting the pivot's image cancels every translation along the chain.
    return TransformPoint(local) - TransformPoint({0.0f, 0.0f});
}

}  // namespace engine
