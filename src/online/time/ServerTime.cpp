/*
 * Combines the synchronised clock with the tuner's offset into the game's server time, and builds
 * timers on it. A timer stores only its start and period and works out the rest from the current
 * time at each call, so it needs no ticking, and a change of offset shows at once.
 */
#include "online/time/ServerTime.h"

#include <chrono>
#include <stdexcept>

namespace ProjectUtils {

ServerTime::ServerTime(std::shared_ptr<TimeUtils::ServerSynchronizedClock> clock,
                       std::shared_ptr<ServerTimeTuner> tuner)
    : m_Clock(std::move(clock)), m_Tuner(std::move(tuner)) {
    if (!m_Clock || !m_Tuner) {
        throw std::invalid_argument("ServerTime: the clock and the tuner are required");
    }
}

bool ServerTime::IsAvailable() const {
    // The tuner's offset plays no part here: it shifts the time but never makes it available or
    // unavailable.
    return m_Clock->IsSynced();
}

ServerDateTime ServerTime::GetCurrentTime() const {
    return ServerDateTime(std::chrono::seconds(m_Clock->GetCurrentTimeStamp())) + m_Tuner->Offset();
}

// An offset of 1.5 seconds adds 1 and one of -1.5 adds -1, whereas GetCurrentTime keeps the
// fraction, so the two can differ by less than a second.
std::int64_t ServerTime::GetCurrentTimeStamp() const {
    // duration_cast drops the fraction towards zero.
    return m_Clock->GetCurrentTimeStamp() +
           std::chrono::duration_cast<std::chrono::seconds>(m_Tuner->Offset()).count();
}

ServerTimer::ServerTimer(std::shared_ptr<IServerTime> time, platform::TimeSpan period)
    : m_Time(std::move(time)), m_Period(period) {
    if (!m_Time) {
        throw std::invalid_argument("ServerTimer: the server time is required");
    }
}

void ServerTimer::Start() {
    // Starting a running timer again replaces its start time, so the whole period lies ahead once
    // more.
    m_StartTime = m_Time->GetCurrentTime();
}

void ServerTimer::Start(platform::TimeSpan period) {
    SetPeriod(period);
    Start();
}

void ServerTimer::Alter(platform::TimeSpan duration) {
    // The period is left alone, so the finish moves by the same amount as the start.
    if (m_StartTime) {
        *m_StartTime += duration;
    }
}

bool ServerTimer::IsSynced() const {
    return m_Time->IsAvailable();
}

ServerDateTime ServerTimer::GetStartTime() const {
    return m_StartTime.value_or(ServerDateTime::min());
}

ServerDateTime ServerTimer::GetFinishTime() const {
    // The period is not added to the minimum when not started, so both getters return the same
    // marker.
    return m_StartTime ? *m_StartTime + m_Period : ServerDateTime::min();
}

platform::TimeSpan ServerTimer::GetRemainTime() const {
    if (!m_StartTime) {
        return platform::TimeSpan::zero();
    }
    const ServerDateTime finish = GetFinishTime();
    const ServerDateTime now = m_Time->GetCurrentTime();
    // Clamped at zero, so an overdue timer never reports a negative time.
    return finish > now ? finish - now : platform::TimeSpan::zero();
}

bool ServerTimer::IsRunning() const {
    // Started at second 100 with a period of 30, the timer has 10 seconds left at 120 and runs; at
    // 130 it has none and is finished. An unstarted timer is neither.
    return IsStarted() && GetRemainTime() > platform::TimeSpan::zero();
}

bool ServerTimer::IsFinished() const {
    return IsStarted() && GetRemainTime() <= platform::TimeSpan::zero();
}

}  // namespace ProjectUtils
