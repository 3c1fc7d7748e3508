#pragma once

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Slider.h"

// A slider that never looks empty: 0 shows the tilt.
class SingleImageSlider final : public engine::Behaviour {
public:
    static constexpr float Duration = 0.3f;

    float m_TiltValue = 0.06f;

    // Not animated: shown at once, a running slide left as it is.
    void SetValue01(float value, bool animate);
    float GetShownValue(float value) const { return (1.0f - value) * m_TiltValue + value; }

protected:
    void Awake() override { m_Slider = GetComponent<engine::widgets::Slider>(); }

private:
    engine::widgets::Slider* m_Slider = nullptr;
    float m_AnimateTo = -1.0f;
    engine::tween::Tween m_Tween;
};
