#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

namespace ProjectUtils {

// The percentage beside the start-up bar, and a smooth fill towards a target.
class LoadingBar final : public engine::Behaviour {
public:
    static constexpr float MaxValue = 100.0f;

    engine::widgets::Slider* _slider = nullptr;
    engine::widgets::Text* _label = nullptr;
    float _maxProgressBarSpeed = 100.0f;

    float GetTargetValue() const { return _targetValue; }
    // Clamped to 0..100; above the bar a smooth fill starts, below it the bar jumps.
    void SetTargetValue(float value);
    bool IsCompleted() const { return m_IsCompleted; }
    bool IsFull() const;
    bool IsCurrentValueEqualToTarget() const;

    // "{0}%" of the truncated value.
    static std::string FormatPercent(float value);

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    void OnValueChanged(float value);

    float _targetValue = 0.0f;
    bool m_IsCompleted = true;
    engine::Subscription m_SliderChanged;
};

}  // namespace ProjectUtils
