#pragma once

#include <array>

#include "engine/Rect.h"
#include "engine/Vector2.h"

namespace engine {

class GameObject;

// Where an object sits inside its parent's rectangle. The anchors are fractions of the parent's
// rectangle; the pivot is a fraction of the object's own. A root object's parent rectangle is the
// canvas, (0, 0) to its size, with y growing upwards.
class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : m_Owner(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    GameObject& GetGameObject() const { return *m_Owner; }

    Vector2 GetAnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 value) { m_AnchorMin = value; }
    Vector2 GetAnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 value) { m_AnchorMax = value; }
    Vector2 GetPivot() const { return m_Pivot; }
    void SetPivot(Vector2 value) { m_Pivot = value; }
    // The pivot relative to the anchors' reference point.
    Vector2 GetAnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { m_AnchoredPosition = value; }
    // The size beyond the distance between the anchors.
    Vector2 GetSizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 value) { m_SizeDelta = value; }
    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 value);
    Vector2 GetLocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector2 value) { m_LocalScale = value; }
    // Degrees, counter-clockwise.
    float GetLocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(float degrees) { m_LocalRotation = degrees; }

    // The object's rectangle in its own space, whose origin is the pivot.
    Rect GetRect() const;
    // The parent's rectangle in the parent's own space (the canvas for a root).
    Rect GetParentRect() const;
    // The pivot in the parent's space.
    Vector2 GetLocalPosition() const;
    // Lower-left, upper-left, upper-right, lower-right, in canvas space.
    std::array<Vector2, 4> GetWorldCorners() const;
    // The pivot in canvas space.
    Vector2 GetWorldPosition() const { return TransformPoint({0.0f, 0.0f}); }
    float GetWorldRotation() const;
    // Scale and rotation composed without shear, as the product of the chain.
    Vector2 GetWorldScale() const;

    // From this object's space to canvas space and back.
    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;
    // A direction of this object's space in canvas space (rotated and scaled, not moved).
    Vector2 TransformVector(Vector2 local) const;
    // Moves the pivot to a canvas point; anchors, size, rotation and scale stay.
    void SetWorldPosition(Vector2 worldPivot);

private:
    friend class GameObject;

    const RectTransform* Parent() const;
    // Sets position, rotation and scale so that the world placement is what it was.
    void SetWorldPlacement(Vector2 worldPivot, float worldRotation, Vector2 worldScale);

    GameObject* m_Owner;
    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition{};
    Vector2 m_SizeDelta{100.0f, 100.0f};
    Vector2 m_LocalScale{1.0f, 1.0f};
    float m_LocalRotation = 0.0f;
};

}  // namespace engine
