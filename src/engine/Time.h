#pragma once

#include <cstdint>

namespace engine {

// Frame time as the game sees it. The engine advances it once per frame from the real time the
// host measured; nothing else reads a clock.
class Time {
public:
    static constexpr float DefaultMaximumDeltaTime = 1.0f / 3.0f;

    // Scaled and capped: what Update, scaled waits and tweens follow.
    float GetDeltaTime() const { return m_DeltaTime; }
    // Capped, but not scaled.
    float GetUnscaledDeltaTime() const { return m_UnscaledDeltaTime; }
    // Sum of the scaled deltas since start-up.
    double GetTime() const { return m_Time; }
    // Sum of the unscaled deltas since start-up.
    double GetUnscaledTime() const { return m_UnscaledTime; }
    // The full real time handed to the engine, never capped: real-time waits follow it.
    double GetRealtimeSinceStartup() const { return m_Realtime; }
    // Frames begun so far; 0 before the first frame.
    std::int64_t GetFrameCount() const { return m_FrameCount; }

    float GetTimeScale() const { return m_TimeScale; }
    // Negative scales are refused with a log line.
    void SetTimeScale(float scale);

    float GetMaximumDeltaTime() const { return m_MaximumDeltaTime; }
    // Non-positive caps are refused with a log line.
    void SetMaximumDeltaTime(float seconds);

    // Begins a frame that lasted realDeltaSeconds. A resume after a long stop hands the game at
    // most the cap; negative or non-finite deltas count as zero.
    void BeginFrame(float realDeltaSeconds);

private:
    float m_DeltaTime = 0.0f;
    float m_UnscaledDeltaTime = 0.0f;
    double m_Time = 0.0;
    double m_UnscaledTime = 0.0;
    double m_Realtime = 0.0;
    std::int64_t m_FrameCount = 0;
    float m_TimeScale = 1.0f;
    float m_MaximumDeltaTime = DefaultMaximumDeltaTime;
};

}  // namespace engine
