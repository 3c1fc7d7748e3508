#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "online/time/ServerSynchronizedClock.h"
#include "platform/culture/Culture.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {

// The development offset added on top of server time (the development panel moves it).
class ServerTimeTuner {
public:
    platform::TimeSpan Offset() const { return m_Offset; }
    void Set(platform::TimeSpan offset) { m_Offset = offset; }
    void Add(platform::TimeSpan offset) { m_Offset += offset; }
    void Reset() { m_Offset = platform::TimeSpan::zero(); }

private:
    platform::TimeSpan m_Offset = platform::TimeSpan::zero();
};

// The game's one real-time clock. The getters answer even while it is not available (device time
// plus the last learned offset), so callers test IsAvailable first.
class ServerTime final : public IServerTime {
public:
    ServerTime(std::shared_ptr<TimeUtils::ServerSynchronizedClock> clock,
               std::shared_ptr<ServerTimeTuner> tuner);

    bool IsAvailable() const override;
    ServerDateTime GetCurrentTime() const override;
    std::int64_t GetCurrentTimeStamp() const override;

private:
    std::shared_ptr<TimeUtils::ServerSynchronizedClock> m_Clock;
    std::shared_ptr<ServerTimeTuner> m_Tuner;
};

// A start time plus a period on server time. Features save the start time themselves and give it
// back through Resume.
class ServerTimer {
public:
    explicit ServerTimer(std::shared_ptr<IServerTime> time,
                         platform::TimeSpan period = platform::TimeSpan::zero());
    virtual ~ServerTimer() = default;

    platform::TimeSpan Period() const { return m_Period; }
    void SetPeriod(platform::TimeSpan period) { m_Period = period; }

    // Meant to be called while the clock is available.
    void Start();
    void Start(platform::TimeSpan period);
    void Resume(ServerDateTime startTime) { m_StartTime = startTime; }
    void Stop() { m_StartTime.reset(); }
    // Moves the start time; a negative duration shortens what remains. Nothing when not started.
    void Alter(platform::TimeSpan duration);

    bool IsSynced() const;
    bool IsStarted() const { return m_StartTime.has_value(); }
    // The earliest representable moment when not started.
    ServerDateTime GetStartTime() const;
    ServerDateTime GetFinishTime() const;
    // Zero when not started or already finished.
    platform::TimeSpan GetRemainTime() const;
    bool IsRunning() const;
    bool IsFinished() const;

private:
    std::shared_ptr<IServerTime> m_Time;
    std::optional<ServerDateTime> m_StartTime;
    platform::TimeSpan m_Period;
};

}  // namespace ProjectUtils
