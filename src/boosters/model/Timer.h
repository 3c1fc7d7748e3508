#pragma once

#include <memory>
#include <optional>

#include "boosters/model/TimerStatus.h"
#include "boosters/save/TimerState.h"
#include "platform/culture/Culture.h"
#include "util/time/IServerTime.h"

namespace GameBoosters {

// The countdown of one timed booster on server time. Time granted while the clock is not there
// waits as pending time and starts when the clock comes back.
class Timer {
public:
    using TimeSpan = platform::TimeSpan;
    using DateTime = ProjectUtils::ServerDateTime;

    // 0001-01-01T00:00:00 and 9999-12-31T23:59:59.9999999, the times a finish time may take.
    static constexpr DateTime MinTime = DateTime(std::chrono::seconds(TimerState::NeverStarted));
    static constexpr DateTime MaxTime = DateTime(std::chrono::seconds(253'402'300'799)) + TimeSpan(9'999'999);

    Timer(std::shared_ptr<const ProjectUtils::IServerTime> time, TimeSpan duration, bool isIncombustible);
    // A stored timer; values out of the clock's range are brought into it.
    Timer(std::shared_ptr<const ProjectUtils::IServerTime> time, const TimerState& state);

    TimerStatus GetStatus() const;
    bool IsActiveOrPaused() const { return GetStatus() != TimerStatus::Idle; }
    bool IsIncombustible() const { return m_IsIncombustible && IsActiveOrPaused(); }
    TimeSpan GetTimeRemain() const;
    void AddDuration(TimeSpan duration, bool isIncombustible);
    void UpdatePendingDuration();
    TimerState SaveState() const;
    void Pause();
    // Whether the finish time moved.
    bool Resume();

    DateTime GetFinishTime() const { return m_FinishTime; }

private:
    std::shared_ptr<const ProjectUtils::IServerTime> m_Time;
    DateTime m_FinishTime = MinTime;
    std::optional<DateTime> m_PauseTime;
    TimeSpan m_PendingDuration{0};
    bool m_IsIncombustible = false;
};

}  // namespace GameBoosters
