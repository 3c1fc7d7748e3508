#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "ui/topbar/LabelAnimation.h"

namespace GameTopBar {

// A whole-number counter (the stars): a change by n counts for n tenths of a second, at most one.
class AnimatedValueLabelComponent final : public engine::Behaviour {
public:
    static constexpr float LabelUpdatePeriod = 0.15f;

    void Set(std::uint32_t value, bool animated);
    static std::string Format(const double& value);

    engine::widgets::Text* m_label = nullptr;

    double GetVisibleValue() const { return m_visibleValue; }
    const LabelAnimation<double>* GetAnimation() const { return m_animation.get(); }

protected:
    void Start() override;
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    std::uint32_t m_currentValue = 0;
    double m_visibleValue = 0.0;
    double m_valueChangeVelocity = 0.0;
    std::unique_ptr<LabelAnimation<double>> m_animation;
};

}  // namespace GameTopBar
