#pragma once

#include <functional>

namespace GameCore {

// The give-up countdown on the device's own clock, so it runs offline. Not active until started;
// started anew by each confirmation.
class GameOverTimer {
public:
    // Seconds on a clock that only moves forward.
    using Clock = std::function<double()>;

    GameOverTimer(Clock time, double durationSeconds);

    void Start();
    bool IsActive() const;
    // Elapsed over the duration, 0..1; 1 before the first start.
    double GetCompletionPercents() const;
    // Seconds left, never below zero.
    double GetRemainDuration() const;
    double GetDuration() const { return m_Duration; }

private:
    Clock m_Time;
    double m_Duration;
    bool m_Started = false;
    double m_StartTime = 0.0;
};

}  // namespace GameCore
