/*
 * Counts a balance towards its target. Set stores the target and a velocity, Update moves the
 * visible value and hands it to the label animation that writes the text. Start shows the current
 * value at once, even if it was set as animated before.
 */
#include "ui/topbar/AnimatedBalanceLabelComponent.h"

#include <memory>

#include "util/text/FormatArg.h"

namespace GameTopBar {

using ProjectUtils::BigNumber;

void AnimatedBalanceLabelComponent::Start() {
    if (m_label) {
        m_animation = std::make_unique<LabelAnimation<BigNumber>>(
            [this](const BigNumber& v) { return FormatBalance(v); }, m_label, LabelUpdatePeriod,
            m_currentValue);
    }
    m_visibleValue = m_currentValue;
}

std::string AnimatedBalanceLabelComponent::FormatBalance(const BigNumber& value) const {
    if (!m_FormatContext) {
        return {};
    }
    return m_FormatContext->Format(TextUtils::FormatArg(value.Round()));
}

void AnimatedBalanceLabelComponent::Set(BigNumber value, bool animated) {
    m_currentValue = value;
    if (animated) {
        // Measured from the value now visible, so a new target in mid-count causes no jump: from
        // 100 to 300 the velocity is 200 per second.
        m_valueChangeVelocity = (value - m_visibleValue) / static_cast<double>(AnimationDuration);
        return;
    }
    m_valueChangeVelocity = BigNumber();
    m_visibleValue = value;
    if (m_animation) {
        m_animation->Set(value);
    }
}

void AnimatedBalanceLabelComponent::Update(float deltaTime) {
    if (!m_animation) {
        return;
    }
    if (m_visibleValue != m_currentValue) {
        const BigNumber step = m_valueChangeVelocity * static_cast<double>(deltaTime);
        // A step that would reach or pass the target lands exactly on it, which ends the counting.
        if (step.Abs() >= (m_currentValue - m_visibleValue).Abs()) {
            m_visibleValue = m_currentValue;
        } else {
            m_visibleValue += step;
        }
    }
    m_animation->Update(m_visibleValue, deltaTime);
}

void AnimatedBalanceLabelComponent::OnDisable() {
    if (m_animation) {
        m_animation->Reset();
    }
}

}  // namespace GameTopBar
