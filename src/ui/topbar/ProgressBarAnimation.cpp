/*
 * Moves two bars to a shared target width, either at once or as a staggered tween. Animate
 * measures the track and both bars, picks which bar leads, and builds one sequence in which the
 * other starts later. Get reports the trailing bar, so a caller polling it sees the slower of the
 * two movements. Set, Animate and the destructor all go through Reset, so at most one sequence
 * drives the bars.
 */
#include "ui/topbar/ProgressBarAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace GameTopBar {

// Both bars must be non-null, because the methods dereference them unchecked. Until Animate
// chooses otherwise, the back bar counts as the trailing one.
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

// Rounds to a whole width, which lets Animate compare targets with plain equality.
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
    // The inverse of SetWidth: on a track of 200 with anchors 0 and 1, a size delta of -40 means a
    // width of 160.
    return track * (bar.GetAnchorMax().X - bar.GetAnchorMin().X) + bar.GetSizeDelta().X;
}

void ProgressBarAnimation::SetWidth(engine::RectTransform& bar, float width) {
    const float parentWidth = bar.GetParentRect().Width;
    engine::Vector2 size = bar.GetSizeDelta();
    // The size delta is only what the anchors do not already span, so that part is taken off. With
    // both anchors at the same X, it equals the width itself.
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
    // The time grows with the distance but never drops below half the maximum. With a maximum of 1
    // and a track of 200, going from 200 to 100 gives a = 0.5 and 0.875; no distance gives 0.5,
    // the full track gives 1. A missing track counts as no distance.
    const float a = track > 0.0f ? 1.0f - std::abs(to - from) / track : 1.0f;
    return m_maxDuration * (1.0f - a * a / 2.0f);
}

void ProgressBarAnimation::Animate(float fraction) {
    // Each width walks up the tree; the track and both bars are read once.
    const float track = TrackWidth();
    const float target = std::nearbyint(track * fraction);
    if (m_tween.IsActive() && m_TweenTarget == target) {
        // A month's small change moves no pixel: the run toward that width goes on as it is.
        return;
    }
    Reset();
    const float front = WidthOnTrack(*m_frontBar, track);
    const float back = WidthOnTrack(*m_backBar, track);
    if (front == target && back == target) {
        // Both bars already stand there.
        return;
    }
    // The bars may stand apart when a run was cut short, so their mean decides the direction. With
    // both at 200 and a target of 100, the front leads.
    const float mean = (front + back) / 2.0f;
    if (target > mean) {
        m_leadingBar = m_backBar;
        m_laggingBar = m_frontBar;
    } else {
        m_leadingBar = m_frontBar;
        m_laggingBar = m_backBar;
    }
    auto& manager = engine::tween::TweenManager::For(m_frontBar->GetGameObject().GetEngine());
    auto barTween = [&](engine::RectTransform* bar, float width) {
        // The getter and setter hold the bar pointer by value because they run after Animate has
        // returned.
        return manager
            .To([bar] { return Width(*bar); }, [bar](float width) { SetWidth(*bar, width); }, target,
                BarDuration(width, target, track))
            .SetEase(engine::tween::Ease::OutSine)
            .SetLink(bar->GetGameObject());
    };
    const float leadingWidth = m_leadingBar == m_frontBar ? front : back;
    const float laggingWidth = m_laggingBar == m_frontBar ? front : back;
    const engine::tween::Tween leading = barTween(m_leadingBar, leadingWidth);
    const float leadingDuration = BarDuration(leadingWidth, target, track);
    // The trailing tween starts halfway through the leading one: if the leader takes 0.875, it
    // starts at 0.4375.
    m_tween = manager.CreateSequence()
                  .Append(leading)
                  .Insert(leadingDuration / 2.0f, barTween(m_laggingBar, laggingWidth))
                  .SetLink(m_frontBar->GetGameObject());
    // Stored only when a run starts; it is compared only while that run is active.
    m_TweenTarget = target;
}

float ProgressBarAnimation::Get() const {
    const float track = TrackWidth();
    return track > 0.0f ? Width(*m_laggingBar) / track : 0.0f;
}

void ProgressBarAnimation::Reset() {
    m_tween.Kill();
}

}  // namespace GameTopBar
