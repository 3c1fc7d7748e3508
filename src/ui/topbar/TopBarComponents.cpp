/*
 * Implements the top bar's counters, its two-layer bars and the immortal switch. The counters keep
 * a target and a visible value: Set picks a speed, Update moves the visible value and hands it to
 * a LabelAnimation, which decides when the text is rewritten. The bars use tweens instead, and
 * their label polls the trailing bar's width. Start creates the animation objects, so a Set made
 * before it only stores state, and OnDisable stops the running tweens.
 */
#include "ui/topbar/TopBarComponents.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween/TweenManager.h"
#include "util/text/FormatArg.h"

namespace GameTopBar {

using ProjectUtils::BigNumber;

// --- coins ---

void AnimatedBalanceLabelComponent::Start() {
    if (m_label) {
        // The LabelAnimation constructor calls this formatter at once, so the format context
        // should be injected before Start. The lambda captures this, which holds because the
        // component owns the animation.
        m_animation = std::make_unique<LabelAnimation<BigNumber>>(
            [this](const BigNumber& v) { return FormatBalance(v); }, m_label, LabelUpdatePeriod,
            m_currentValue);
    }
    // A balance stored before Start appears directly, without counting up from zero.
    m_visibleValue = m_currentValue;
}

std::string AnimatedBalanceLabelComponent::FormatBalance(const BigNumber& value) const {
    if (!m_FormatContext) {
        return {};
    }
    // Rounded first, so the fractions that arise while counting do not reach the text.
    return m_FormatContext->Format(TextUtils::FormatArg(value.Round()));
}

void AnimatedBalanceLabelComponent::Set(BigNumber value, bool animated) {
    m_currentValue = value;
    if (animated) {
        // The speed is taken from the value now on screen, so a new amount in mid-count continues
        // from there and again takes one second. From 1000 to 1600 it is 600 per second, or 30 for
        // a frame of 0.05.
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
        // The last step would reach or pass the target, so the value lands on it exactly. This
        // also makes the inequality test above turn false and ends the count.
        if (step.Abs() >= (m_currentValue - m_visibleValue).Abs()) {
            m_visibleValue = m_currentValue;
        } else {
            m_visibleValue += step;
        }
    }
    // Called even after the count has ended, since the final value may still be waiting for the
    // label's next step.
    m_animation->Update(m_visibleValue, deltaTime);
}

void AnimatedBalanceLabelComponent::OnDisable() {
    if (m_animation) {
        m_animation->Reset();
    }
}

// --- whole numbers ---

std::string AnimatedValueLabelComponent::Format(const double& value) {
    // Truncation shows a number only once it is reached when counting up: 3.9 is still "3". The
    // clamp to the 32-bit range comes before the cast, because converting an out-of-range double
    // to an unsigned integer is undefined.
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
    // Differences below one snap, which also keeps the divisor below at one or more.
    if (difference >= 1.0 && animated) {
        const double steps = std::trunc(std::min(difference, 10.0));
        // Each step takes a tenth of a second. From 3 to 7 there are 4 steps, so the speed is 10
        // per second for 0.4 seconds; from 0 to 50 the steps stop at 10, so it is 50 per second
        // for one second.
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
        // Comparing magnitudes works for counting up and down alike, and prevents overshooting.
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

// --- bars ---

ProgressBarAnimation::ProgressBarAnimation(engine::RectTransform* frontBar, engine::RectTransform* backBar,
                                           float maxDuration)
    : m_maxDuration(maxDuration),
      m_frontBar(frontBar),
      m_backBar(backBar),
      m_leadingBar(frontBar),
      m_laggingBar(backBar) {}

float ProgressBarAnimation::TrackWidth() const {
    engine::GameObject* parent = m_frontBar->GetGameObject().GetParent();
    return parent ? parent->GetRectTransform().GetRect().Width : 0.0f;
}

float ProgressBarAnimation::TargetWidth(float fraction) const {
    return std::nearbyint(TrackWidth() * fraction);
}

float ProgressBarAnimation::Width(const engine::RectTransform& bar) {
    return bar.GetRect().Width;
}

void ProgressBarAnimation::SetWidth(engine::RectTransform& bar, float width) {
    const float parentWidth = bar.GetParentRect().Width;
    engine::Vector2 size = bar.GetSizeDelta();
    // Subtracts the share the anchors already give. In a parent 100 wide with anchors 0 and 1, a
    // width of 60 needs a size delta of -40.
    size.X = width - parentWidth * (bar.GetAnchorMax().X - bar.GetAnchorMin().X);
    bar.SetSizeDelta(size);
}

void ProgressBarAnimation::Set(float fraction) {
    // A running sequence would overwrite the widths set below, so it is stopped first.
    Reset();
    const float target = TargetWidth(fraction);
    SetWidth(*m_frontBar, target);
    SetWidth(*m_backBar, target);
}

float ProgressBarAnimation::BarDuration(float from, float to) const {
    const float track = TrackWidth();
    // For a move from 80 to 60 on a track of 100, a is 0.8 and the time is 0.68 of the maximum.
    // Short moves stay near half the maximum, so they remain visible.
    const float a = track > 0.0f ? 1.0f - std::abs(to - from) / track : 1.0f;
    return m_maxDuration * (1.0f - a * a / 2.0f);
}

void ProgressBarAnimation::Animate(float fraction) {
    Reset();
    const float target = TargetWidth(fraction);
    // After an interrupted run the two widths can differ; the mean gives one reference for
    // deciding between gain and loss.
    const float mean = (Width(*m_frontBar) + Width(*m_backBar)) / 2.0f;
    if (target > mean) {
        m_leadingBar = m_backBar;
        m_laggingBar = m_frontBar;
    } else {
        m_leadingBar = m_frontBar;
        m_laggingBar = m_backBar;
    }
    auto& manager = engine::tween::TweenManager::For(m_frontBar->GetGameObject().GetEngine());
    auto barTween = [&](engine::RectTransform* bar) {
        return manager
            .To([bar] { return Width(*bar); }, [bar](float width) { SetWidth(*bar, width); }, target,
                BarDuration(Width(*bar), target))
            .SetEase(engine::tween::Ease::OutSine)
            .SetLink(bar->GetGameObject());
    };
    const engine::tween::Tween leading = barTween(m_leadingBar);
    const float leadingDuration = BarDuration(Width(*m_leadingBar), target);
    // The whole run lasts longer than the leader's own time: with 0.68 for both bars, the second
    // starts at 0.34 and ends at 1.02.
    m_tween = manager.CreateSequence()
                  .Append(leading)
                  .Insert(leadingDuration / 2.0f, barTween(m_laggingBar))
                  .SetLink(m_frontBar->GetGameObject());
}

float ProgressBarAnimation::Get() const {
    const float track = TrackWidth();
    // Divides a rounded width by the track, so the result can differ slightly from the fraction
    // requested: 71 on a track of 141 gives about 0.504, which still formats as "50%".
    return track > 0.0f ? Width(*m_laggingBar) / track : 0.0f;
}

void ProgressBarAnimation::Reset() {
    m_tween.Kill();
}

std::string ProgressBarComponent::FormatPercents(const double& value) {
    const float percents = static_cast<float>(value) * 100.0f;
    return std::to_string(static_cast<long long>(std::nearbyint(percents))) + "%";
}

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
    // Clamped before the comparison, so 1.2 after 1.0 counts as unchanged.
    value = std::clamp(value, 0.0f, 1.0f);
    const bool changed = value != m_currentValue;
    m_prevValue = m_currentValue;
    m_currentValue = value;
    if (!changed && animated) {
        return;
    }
    if (m_barAnimation) {
        if (animated) {
            m_barAnimation->Animate(value);
        } else {
            m_barAnimation->Set(value);
            if (m_labelAnimation) {
                m_labelAnimation->Set(value);
            }
        }
    } else if (!animated && m_labelAnimation) {
        // Without bars there is no width for Update to follow, so the label takes the value
        // directly.
        m_labelAnimation->Set(value);
    }
}

void ProgressBarComponent::Update(float deltaTime) {
    if (m_barAnimation && m_labelAnimation) {
        // Reads the width as it is now, so the percentage finishes together with the trailing bar.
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

void ProgressBarImmortalBehaviour::UpdateView(bool) {
    // Without a manager the state is unknown, so both objects keep their current visibility.
    if (!m_BoosterManager) {
        return;
    }
    const bool immortal = m_BoosterManager->IsActive(ImmortalBooster);
    if (m_EnableObject) {
        m_EnableObject->SetActive(immortal);
    }
    if (m_DisableObject) {
        m_DisableObject->SetActive(!immortal);
    }
}

}  // namespace GameTopBar
