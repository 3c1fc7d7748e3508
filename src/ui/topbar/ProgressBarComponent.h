/*
 * Declares the component that owns one bar animation and one label animation, both built in Start
 * from the pointers assigned below.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/widgets/Text.h"
#include "ui/topbar/LabelAnimation.h"
#include "ui/topbar/ProgressBarAnimation.h"

namespace GameTopBar {

// A bar with an optional percentage that counts along with the trailing bar.
class ProgressBarComponent final : public engine::Behaviour {
public:
    static constexpr float MaxAnimationDuration = 1.0f;
    // The least time between two label rewrites, and also the length of each pop.
    static constexpr float LabelUpdatePeriod = 0.15f;

    void Set(float value, bool animated);
    static std::string FormatPercents(const double& value);

    // Start reads these three pointers once, so they must be assigned before it. The bars are
    // animated only if both are given; the label is optional.
    engine::RectTransform* m_frontBar = nullptr;
    engine::RectTransform* m_backBar = nullptr;
    engine::widgets::Text* m_label = nullptr;

    float GetValue() const { return m_currentValue; }
    // Null until Start has run with both bars assigned.
    const ProgressBarAnimation* GetBarAnimation() const { return m_barAnimation.get(); }

protected:
    void Start() override;
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    // Full by default, so a bar that was never set starts at 100%.
    float m_currentValue = 1.0f;
    float m_prevValue = 1.0f;
    std::unique_ptr<ProgressBarAnimation> m_barAnimation;
    std::unique_ptr<LabelAnimation<double>> m_labelAnimation;
};

}  // namespace GameTopBar
