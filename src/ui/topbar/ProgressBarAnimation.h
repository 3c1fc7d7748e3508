#pragma once

#include "engine/RectTransform.h"
#include "engine/tween/Sequence.h"

namespace GameTopBar {

// Two bars over one track: the one that leads moves first and the other trails it by half the
// leader's time, so a loss shows the front shrinking and a gain the back growing.
class ProgressBarAnimation {
public:
    ProgressBarAnimation(engine::RectTransform* frontBar, engine::RectTransform* backBar, float maxDuration);
    ~ProgressBarAnimation() { Reset(); }

    void Set(float fraction);
    void Animate(float fraction);
    // The trailing bar's share of the track.
    float Get() const;
    void Reset();

    float TargetWidth(float fraction) const;
    float TrackWidth() const;
    static float Width(const engine::RectTransform& bar);
    static void SetWidth(engine::RectTransform& bar, float width);
    engine::RectTransform* Leading() const { return m_leadingBar; }
    engine::RectTransform* Lagging() const { return m_laggingBar; }
    float BarDuration(float from, float to) const;

private:
    float BarDuration(float from, float to, float track) const;
    float WidthOnTrack(const engine::RectTransform& bar, float track) const;

    float m_maxDuration;
    engine::RectTransform* m_frontBar;
    engine::RectTransform* m_backBar;
    engine::RectTransform* m_leadingBar;
    engine::RectTransform* m_laggingBar;
    engine::tween::Sequence m_tween;
    // The width m_tween runs both bars to.
    float m_TweenTarget = 0.0f;
};

}  // namespace GameTopBar
