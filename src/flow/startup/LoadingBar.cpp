/*
 * Moves a slider towards a target value and keeps a percentage label in step with it.
 * SetTargetValue sets the goal, and Update closes the gap frame by frame until the two meet. The
 * label hangs on the slider's change event, so it also follows code that sets the slider directly.
 */
#include "flow/startup/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/GameObject.h"

namespace ProjectUtils {

void LoadingBar::Start() {
    if (!_slider) {
        return;
    }
    _slider->SetValue(0.0f);
    if (_label) {
        _label->SetText(FormatPercent(0.0f));
    }
    // The label was written by hand above because the subscription is made only after the slider's
    // reset.
    m_IsCompleted = true;
    m_SliderChanged = _slider->OnValueChanged.Subscribe([this](float value) { OnValueChanged(value); });
}

std::string LoadingBar::FormatPercent(float value) {
    return fmt::format("{}%", static_cast<int>(std::trunc(value)));
}

void LoadingBar::OnValueChanged(float value) {
    if (_label) {
        _label->SetText(FormatPercent(value));
    }
}

void LoadingBar::SetTargetValue(float value) {
    _targetValue = std::clamp(value, 0.0f, MaxValue);
    if (!_slider) {
        return;
    }
    if (_targetValue > _slider->GetValue()) {
        if (m_IsCompleted) {
            m_IsCompleted = false;
        }
    } else if (_targetValue < _slider->GetValue()) {
        _slider->SetValue(_targetValue);
    }
}

void LoadingBar::Update(float deltaTime) {
    if (m_IsCompleted || !_slider) {
        return;
    }
    // The minimum lands the bar exactly on the target, which the exact comparisons below rely on.
    // At the default speed of 100 the bar gains 10 units a second.
    float next = std::min(_targetValue, _slider->GetValue() + _maxProgressBarSpeed * 0.1f * deltaTime);
    _slider->SetValue(next);
    if (_slider->GetValue() >= _targetValue) {
        m_IsCompleted = true;
    }
}

bool LoadingBar::IsFull() const {
    return _slider && _slider->GetValue() == MaxValue;
}

bool LoadingBar::IsCurrentValueEqualToTarget() const {
    return _slider && _slider->GetValue() == _targetValue;
}

}  // namespace ProjectUtils
