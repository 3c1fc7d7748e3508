#pragma once

#include "engine/Event.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/pointer/IDragHandler.h"

namespace engine::widgets {

// A value between a minimum and a maximum, set by pressing or dragging along it. The fill
// rectangle is stretched from the start to the value and the handle placed at it, both within
// their parents' rectangles.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float GetMinValue() const { return m_MinValue; }
    float GetMaxValue() const { return m_MaxValue; }
    // Both bounds at once; the value is clamped into them, with a change event when it moves.
    void SetRange(float minValue, float maxValue);
    bool GetWholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return m_Direction; }
    void SetDirection(Direction direction);

    float GetValue() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float value);

    RectTransform* GetFillRect() const { return m_FillRect; }
    void SetFillRect(RectTransform* fill);
    RectTransform* GetHandleRect() const { return m_HandleRect; }
    void SetHandleRect(RectTransform* handle);

    Event<float> OnValueChanged;

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 position);
    bool IsReversed() const {
        return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
    }
    int Axis() const {
        return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1;
    }

    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    float m_Value = 0.0f;
    bool m_WholeNumbers = false;
    Direction m_Direction = Direction::LeftToRight;
    RectTransform* m_FillRect = nullptr;
    RectTransform* m_HandleRect = nullptr;
};

}  // namespace engine::widgets
