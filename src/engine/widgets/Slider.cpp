/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and handle rectangles.
 * Setters and pointer input that change the value end in Set, which clamps, rounds, stores,
 * redraws and then notifies. A pointer position takes a longer path: SetFromPointer turns it into
 * a fraction of the track, and SetNormalizedValue turns that into a value. Press and hover come
 * from Selectable.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine::widgets {

namespace {

float& AxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.X : v.Y;
}
// Takes temporaries as well, which the writable overload above cannot bind.
float AxisOf(const Vector2& v, int axis) {
    return axis == 0 ? v.X : v.Y;
}

}  // namespace

void Slider::SetRange(float minValue, float maxValue) {
    if (!std::isfinite(minValue) || !std::isfinite(maxValue)) {
        return;
    }
    m_MinValue = minValue;
    m_MaxValue = maxValue;
    // Runs the current value through the new range: 8 in a range of 0 to 5 becomes 5 and raises
    // the event.
    Set(m_Value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    m_WholeNumbers = whole;
    Set(m_Value, true);
}

void Slider::SetDirection(Direction direction) {
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::GetNormalizedValue() const {
    // An empty range would divide by zero below.
    if (m_MaxValue == m_MinValue) {
        return 0.0f;
    }
    // Holds for a range given backwards too: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((m_Value - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    if (std::isfinite(value)) {
        Set(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(value, 0.0f, 1.0f), true);
    }
}

void Slider::SetFillRect(RectTransform* fill) {
    m_FillRect = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    m_HandleRect = handle;
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    if (!std::isfinite(value)) {
        return;
    }
    // The bounds may be given in either order, but std::clamp requires the lower one first.
    float lo = std::min(m_MinValue, m_MaxValue);
    float hi = std::max(m_MinValue, m_MaxValue);
    value = std::clamp(value, lo, hi);
    if (m_WholeNumbers) {
        value = std::round(value);
    }
    bool changed = value != m_Value;
    // Stored and drawn before the event, so a listener that reads the slider sees the new value.
    // An equal value still refreshes the anchors but raises nothing.
    m_Value = value;
    UpdateVisuals();
    if (changed && notify) {
        OnValueChanged.Invoke(m_Value);
    }
}

void Slider::UpdateVisuals() {
    float n = GetNormalizedValue();
    // Anchors run from left or bottom, so reversed directions are mirrored. At 0.25, LeftToRight
    // fills 0 to 0.25 with the handle at 0.25; RightToLeft fills 0.75 to 1 with the handle at
    // 0.75.
    float at = IsReversed() ? 1.0f - n : n;
    int axis = Axis();
    if (m_FillRect != nullptr) {
        Vector2 min = m_FillRect->GetAnchorMin();
        Vector2 max = m_FillRect->GetAnchorMax();
        AxisOf(min, axis) = IsReversed() ? at : 0.0f;
        AxisOf(max, axis) = IsReversed() ? 1.0f : at;
        m_FillRect->SetAnchorMin(min);
        m_FillRect->SetAnchorMax(max);
    }
    if (m_HandleRect != nullptr) {
        // Read first and written back, so the anchors on the other axis stay as they were.
        Vector2 min = m_HandleRect->GetAnchorMin();
        Vector2 max = m_HandleRect->GetAnchorMax();
        AxisOf(min, axis) = at;
        AxisOf(max, axis) = at;
        m_HandleRect->SetAnchorMin(min);
        m_HandleRect->SetAnchorMax(max);
    }
}

void Slider::SetFromPointer(Vector2 position) {
    // The track is the handle's parent, else the fill's, else the slider itself.
    const RectTransform* track = &GetRectTransform();
    if (m_HandleRect != nullptr && m_HandleRect->GetGameObject().GetParent() != nullptr) {
        track = &m_HandleRect->GetGameObject().GetParent()->GetRectTransform();
    } else if (m_FillRect != nullptr && m_FillRect->GetGameObject().GetParent() != nullptr) {
        track = &m_FillRect->GetGameObject().GetParent()->GetRectTransform();
    }
    Rect rect = track->GetRect();
    Vector2 local = track->InverseTransformPoint(position);
    int axis = Axis();
    float length = AxisOf(rect.Size(), axis);
    if (length <= 0.0f) {
        return;
    }
    // With a track starting at -100 and 200 long, a local 50 gives 150 / 200 = 0.75, or 0.25 when
    // reversed. A pointer beyond either end holds the value at that end.
    float t = std::clamp((AxisOf(local, axis) - AxisOf(rect.Min(), axis)) / length, 0.0f, 1.0f);
    SetNormalizedValue(IsReversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    // The base call records the press for the visual state; the value then jumps to the pointer
    // without waiting for a drag.
    Selectable::OnPointerDown(e);
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetFromPointer(e.Position);
    }
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetFromPointer(e.Position);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine::widgets
