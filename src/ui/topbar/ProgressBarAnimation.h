#pragma once

#include "engine/RectTransform.h"
#include "engine/tween/Tween.h"

namespace GameTopBar {

// Two bars over one track: the one that leads moves first and the other trails it by half the
// leader's time, so a loss shows the front shrinking and a gain the back growing.
class ProgressBarAnimation {
public:
    ProgressBarAnimation(engine::RectTransform* frontBar, engine::RectTransform* backBar, float maxDuration);
    ~ProgressBarAnimation() { Reset(); }
    // The runs' callbacks point at this.
    ProgressBarAnimation(const ProgressBarAnimation&) = delete;
    ProgressBarAnimation& operator=(const ProgressBarAnimation&) = delete;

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
    // One bar's run toward the target; a new target restarts it instead of making another.
    struct BarRun {
        engine::RectTransform* Bar = nullptr;
        engine::tween::Tween Tween;
        float From = 0.0f;
        float To = 0.0f;
    };

    float BarDuration(float from, float to, float track) const;
    float WidthOnTrack(const engine::RectTransform& bar, float track) const;
    void Run(BarRun& run, float target, float duration, float delay);
    bool IsRunning() const { return m_FrontRun.Tween.IsActive() || m_BackRun.Tween.IsActive(); }

    float m_maxDuration;
    engine::RectTransform* m_frontBar;
    engine::RectTransform* m_backBar;
    engine::RectTransform* m_leadingBar;
    engine::RectTransform* m_laggingBar;
    BarRun m_FrontRun;
    BarRun m_BackRun;
    // The width both runs go to.
    float m_TweenTarget = 0.0f;
};

}  // namespace GameTopBar
