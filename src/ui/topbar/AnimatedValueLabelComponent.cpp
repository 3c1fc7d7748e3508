/*
 * Counts a whole-number label to a new value, taking longer for larger changes up to one second.
 * Set works out the velocity, and Update applies it and feeds the label animation.
 */
#include "ui/topbar/AnimatedValueLabelComponent.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace GameTopBar {

std::string AnimatedValueLabelComponent::Format(const double& value) {
    // Limited to the range of the target type first, as converting a double outside it is
    // undefined.
    const double whole = std::clamp(std::trunc(value), 0.0, 4294967295.0);
    return std::to_string(static_cast<std::uint32_t>(whole));
}

void AnimatedValueLabelComponent::Start() {
    if (m_label) {
        m_animation = std::make_unique<LabelAnimation<double>>(&AnimatedValueLabelComponent::Format, m_label,
                                                               LabelUpdatePeriod, m_currentValue);
    }
    m_visibleValue = m_currentValue;
}

void AnimatedValueLabelComponent::Set(std::uint32_t value, bool animated) {
    m_currentValue = value;
    const double target = static_cast<double>(value);
    const double difference = std::abs(target - m_visibleValue);
    // A change below one is shown at once, which also keeps the divisor below from being zero.
    if (difference >= 1.0 && animated) {
        // A change of 3 takes 3 steps: 3 / 3 / 0.1 = 10 per second, done in 0.3 s. A change of 250
        // is held to 10 steps: 250 per second, done in 1 s.
        const double steps = std::trunc(std::min(difference, 10.0));
        m_valueChangeVelocity = (target - m_visibleValue) / steps / 0.1;
        return;
    }
    m_valueChangeVelocity = 0.0;
    m_visibleValue = target;
    if (m_animation) {
        m_animation->Set(target);
    }
}

void AnimatedValueLabelComponent::Update(float deltaTime) {
    if (!m_animation) {
        return;
    }
    const double target = static_cast<double>(m_currentValue);
    if (m_visibleValue != target) {
        const double step = m_valueChangeVelocity * deltaTime;
        if (std::abs(step) >= std::abs(target - m_visibleValue)) {
            m_visibleValue = target;
        } else {
            m_visibleValue += step;
        }
    }
    m_animation->Update(m_visibleValue, deltaTime);
}

void AnimatedValueLabelComponent::OnDisable() {
    if (m_animation) {
        m_animation->Reset();
    }
}

}  // namespace GameTopBar
