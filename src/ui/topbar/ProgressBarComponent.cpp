/*
 * Connects a fraction from 0 to 1 to a pair of bars and a percentage label. Set stores the value
 * and starts or snaps the bars; Update then feeds the trailing bar's share to the label, so the
 * text follows what is on screen and not the stored value.
 */
#include "ui/topbar/ProgressBarComponent.h"

#include <cmath>
#include <memory>

namespace GameTopBar {

std::string ProgressBarComponent::FormatPercents(const double& value) {
    const float percents = static_cast<float>(value) * 100.0f;
    return std::to_string(static_cast<long long>(std::nearbyint(percents))) + "%";
}

// Set may be called earlier: it then only stores the value, which is applied here without
// animation.
void ProgressBarComponent::Start() {
    m_prevValue = m_currentValue;
    if (m_frontBar && m_backBar) {
        m_barAnimation = std::make_unique<ProgressBarAnimation>(m_frontBar, m_backBar, MaxAnimationDuration);
        m_barAnimation->Set(m_currentValue);
    }
    if (m_label) {
        m_labelAnimation = std::make_unique<LabelAnimation<double>>(
            &ProgressBarComponent::FormatPercents, m_label, LabelUpdatePeriod, m_currentValue);
    }
}

void ProgressBarComponent::Set(float value, bool animated) {
    value = std::clamp(value, 0.0f, 1.0f);
    const bool changed = value != m_currentValue;
    m_prevValue = m_currentValue;
    m_currentValue = value;
    // An unchanged value is dropped only when animated; an unanimated call still snaps the bars
    // and label, ending a run in progress.
    if (!changed && animated) {
        return;
    }
    if (m_barAnimation) {
        if (animated) {
            m_barAnimation->Animate(value);
        } else {
            // The label is set along with the bars so that it does not wait for its next step.
            m_barAnimation->Set(value);
            if (m_labelAnimation) {
                m_labelAnimation->Set(value);
            }
        }
    } else if (!animated && m_labelAnimation) {
        m_labelAnimation->Set(value);
    }
}

void ProgressBarComponent::Update(float deltaTime) {
    if (m_barAnimation && m_labelAnimation) {
        m_labelAnimation->Update(m_barAnimation->Get(), deltaTime);
    }
}

void ProgressBarComponent::OnDisable() {
    if (m_barAnimation) {
        m_barAnimation->Reset();
    }
    if (m_labelAnimation) {
        m_labelAnimation->Reset();
    }
}

}  // namespace GameTopBar
