#include "ui/topbar/ProgressBarAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace GameTopBar {

ProgressBarAnimation::ProgressBarAnimation(engine::RectTransform* frontBar, engine::RectTransform* backBar,
                                           float maxDuration)
    : m_maxDuration(maxDuration),
      m_frontBar(frontBar),
      m_backBar(backBar),
      m_leadingBar(frontBar),
      m_laggingBar(backBar) {
    m_FrontRun.Bar = frontBar;
    m_BackRun.Bar = backBar;
}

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

float ProgressBarAnimation::WidthOnTrack(const engine::RectTransform& bar, float track) const {
    // The width the bar's rect has, from the track already read instead of a walk up the tree.
    const engine::GameObject* trackObject = m_frontBar->GetGameObject().GetParent();
    if (trackObject == nullptr || bar.GetGameObject().GetParent() != trackObject) {
        return Width(bar);
    }
    return track * (bar.GetAnchorMax().X - bar.GetAnchorMin().X) + bar.GetSizeDelta().X;
}

void ProgressBarAnimation::SetWidth(engine::RectTransform& bar, float width) {
    const float parentWidth = bar.GetParentRect().Width;
    engine::Vector2 size = bar.GetSizeDelta();
    size.X = width - parentWidth * (bar.GetAnchorMax().X - bar.GetAnchorMin().X);
    bar.SetSizeDelta(size);
}

void ProgressBarAnimation::Set(float fraction) {
    Reset();
    const float target = TargetWidth(fraction);
    SetWidth(*m_frontBar, target);
    SetWidth(*m_backBar, target);
}

float ProgressBarAnimation::BarDuration(float from, float to) const {
    return BarDuration(from, to, TrackWidth());
}

float ProgressBarAnimation::BarDuration(float from, float to, float track) const {
    const float a = track > 0.0f ? 1.0f - std::abs(to - from) / track : 1.0f;
    return m_maxDuration * (1.0f - a * a / 2.0f);
}

void ProgressBarAnimation::Animate(float fraction) {
    // Each width walks up the tree; the track and both bars are read once.
    const float track = TrackWidth();
    const float target = std::nearbyint(track * fraction);
    if (IsRunning() && m_TweenTarget == target) {
        // A month's small change moves no pixel: the run toward that width goes on as it is.
        return;
    }
    const float front = WidthOnTrack(*m_frontBar, track);
    const float back = WidthOnTrack(*m_backBar, track);
    if (front == target && back == target) {
        // Both bars already stand there.
        Reset();
        return;
    }
    const float mean = (front + back) / 2.0f;
    if (target > mean) {
        m_leadingBar = m_backBar;
        m_laggingBar = m_frontBar;
    } else {
        m_leadingBar = m_frontBar;
        m_laggingBar = m_backBar;
    }
    const bool frontLeads = m_leadingBar == m_frontBar;
    const float leadingDuration = BarDuration(frontLeads ? front : back, target, track);
    const float laggingDuration = BarDuration(frontLeads ? back : front, target, track);
    // The trailing bar sets off at half the leader's time, its start read when it sets off.
    BarRun& leading = frontLeads ? m_FrontRun : m_BackRun;
    BarRun& lagging = frontLeads ? m_BackRun : m_FrontRun;
    Run(leading, target, leadingDuration, 0.0f);
    Run(lagging, target, laggingDuration, leadingDuration / 2.0f);
    m_TweenTarget = target;
}

void ProgressBarAnimation::Run(BarRun& run, float target, float duration, float delay) {
    run.To = target;
    if (run.Tween.Restart(duration, delay)) {
        return;
    }
    run.Tween.Kill();
    BarRun* state = &run;
    run.Tween =
        engine::tween::TweenManager::For(run.Bar->GetGameObject().GetEngine())
            .Create(
                duration, [state] { state->From = Width(*state->Bar); },
                [state](float t) { SetWidth(*state->Bar, state->From + (state->To - state->From) * t); })
            .SetEase(engine::tween::Ease::OutSine)
            .SetDelay(delay)
            .SetLink(run.Bar->GetGameObject());
}

float ProgressBarAnimation::Get() const {
    const float track = TrackWidth();
    return track > 0.0f ? Width(*m_laggingBar) / track : 0.0f;
}

void ProgressBarAnimation::Reset() {
    m_FrontRun.Tween.Kill();
    m_BackRun.Tween.Kill();
}

}  // namespace GameTopBar
