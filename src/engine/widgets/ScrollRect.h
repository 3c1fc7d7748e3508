#pragma once

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/widgets/pointer/IDragHandler.h"
#include "engine/widgets/pointer/IScrollHandler.h"
#include "engine/widgets/pointer/PointerEventData.h"

namespace engine::widgets {

// Moves its content inside its viewport by dragging or the mouse wheel, keeps moving after a
// release (inertia),
// and keeps the content within the viewport (clamped) or lets it pull past and spring back
// (elastic). Positions are normalised: (0, 0) shows the content's lower-left corner, (1, 1) its
// upper-right one.
class ScrollRect : public Behaviour, public IDragHandler, public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    static constexpr float DefaultDecelerationRate = 0.135f;
    static constexpr float DefaultElasticity = 0.1f;
    // Speeds below this (canvas units per second) stop the inertia.
    static constexpr float StopSpeed = 1.0f;
    // Canvas units one wheel notch moves the content.
    static constexpr float DefaultScrollSensitivity = 48.0f;

    RectTransform* GetContent() const { return m_Content; }
    void SetContent(RectTransform* content) { m_Content = content; }
    // The object's own rectangle when none is set.
    RectTransform* GetViewport() const { return m_Viewport; }
    void SetViewport(RectTransform* viewport) { m_Viewport = viewport; }
    bool GetHorizontal() const { return m_Horizontal; }
    void SetHorizontal(bool value) { m_Horizontal = value; }
    bool GetVertical() const { return m_Vertical; }
    void SetVertical(bool value) { m_Vertical = value; }
    MovementType GetMovementType() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    float GetElasticity() const { return m_Elasticity; }
    void SetElasticity(float seconds) { m_Elasticity = seconds; }
    bool GetInertia() const { return m_Inertia; }
    void SetInertia(bool value) { m_Inertia = value; }
    // The share of the speed left after one second.
    float GetDecelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float rate) { m_DecelerationRate = rate; }
    float GetScrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float units) { m_ScrollSensitivity = units; }

    Vector2 GetVelocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = {}; }
    bool IsDragging() const { return m_Dragging; }

    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().X; }
    void SetHorizontalNormalizedPosition(float value);
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().Y; }
    void SetVerticalNormalizedPosition(float value);

    // The normalised position, whenever the content moved.
    Event<Vector2> OnValueChanged;

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    // Within the content's bounds whatever the movement type: a wheel does not pull past an edge.
    void OnScroll(const PointerEventData& e) override;

protected:
    void OnDisable() override;
    void LateUpdate(float deltaTime) override;

private:
    const RectTransform& ViewRect() const;
    // Content and viewport bounds in the viewport's space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content must move to sit within the viewport after moving by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void MoveContent(Vector2 delta);
    static float RubberDelta(float overStretching, float viewSize);

    RectTransform* m_Content = nullptr;
    RectTransform* m_Viewport = nullptr;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = DefaultElasticity;
    bool m_Inertia = true;
    float m_DecelerationRate = DefaultDecelerationRate;
    float m_ScrollSensitivity = DefaultScrollSensitivity;

    Vector2 m_Velocity;
    bool m_Dragging = false;
    Vector2 m_PointerStartLocal;
    Vector2 m_ContentStart;
    Vector2 m_PreviousContentPosition;
    bool m_HasPrevious = false;
    Vector2 m_SpringVelocity;
    Vector2 m_LastReported{-1.0f, -1.0f};
};

}  // namespace engine::widgets
