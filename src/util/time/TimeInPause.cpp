#include "util/time/TimeInPause.h"

#include <stdexcept>

namespace ProjectUtils {

TimeInPause::TimeInPause(std::shared_ptr<IServerTime> serverTime,
                         std::shared_ptr<platform::ILocalClock> localClock)
    : m_ServerTime(std::move(serverTime)), m_LocalClock(std::move(localClock)) {
    if (!m_ServerTime || !m_LocalClock) {
        throw std::invalid_argument("TimeInPause: the server and device clocks are required");
    }
}

bool TimeInPause::IsAvailable() const {
    return m_ServerTime->IsAvailable();
}

TimeSpan TimeInPause::Get() const {
    if (!m_PauseStartServerTime || !m_ServerTime->IsAvailable()) {
        return TimeSpan::zero();
    }
    auto away = m_ServerTime->GetCurrentTime() - *m_PauseStartServerTime;
    if (m_PauseEndLocalTime) {
        away -= std::chrono::seconds(m_LocalClock->UnixSeconds() - *m_PauseEndLocalTime);
    }
    // The two clocks may disagree (the device clock moved during the session): a pause is never
    // shorter than nothing.
    if (away < decltype(away)::zero()) {
        return TimeSpan::zero();
    }
    return std::chrono::duration_cast<TimeSpan>(away);
}

void TimeInPause::Reset(std::optional<ServerDateTime> pauseStartTime) {
    m_PauseStartServerTime = pauseStartTime;
}

void TimeInPause::OnPause() {
    m_PauseStartServerTime.reset();
    m_PauseEndLocalTime.reset();
    if (m_ServerTime->IsAvailable()) {
        m_PauseStartServerTime = m_ServerTime->GetCurrentTime();
    }
}

void TimeInPause::OnResume() {
    m_PauseEndLocalTime = m_LocalClock->UnixSeconds();
}

TimeInPauseController::TimeInPauseController(std::shared_ptr<TimeInPause> timeInPause,
                                             std::shared_ptr<IServerTime> serverTime)
    : m_TimeInPause(std::move(timeInPause)), m_ServerTime(std::move(serverTime)) {
    if (!m_TimeInPause || !m_ServerTime) {
        throw std::invalid_argument(
            "TimeInPauseController: the time in pause and the server time are required");
    }
}

std::optional<std::int64_t> TimeInPauseController::GetState() const {
    if (!m_ServerTime->IsAvailable()) {
        return std::nullopt;
    }
    return m_ServerTime->GetCurrentTimeStamp();
}

void TimeInPauseController::SetState(std::optional<std::int64_t> stored) {
    // Beyond the range of a server date-time a stamp can only be damage.
    constexpr std::int64_t MaxTimeStamp =
        std::chrono::duration_cast<std::chrono::seconds>(ServerDateTime::duration::max()).count();
    const std::int64_t timeStamp = stored.value_or(0);
    if (timeStamp > 0 && timeStamp <= MaxTimeStamp) {
        m_TimeInPause->Reset(ServerDateTime(std::chrono::seconds(timeStamp)));
    } else {
        m_TimeInPause->Reset(std::nullopt);
    }
}

void TimeInPauseController::OnResumeSession(SessionStatus) {
    m_TimeInPause->OnResume();
}

void TimeInPauseController::OnPauseSession() {
    m_TimeInPause->OnPause();
}

}  // namespace ProjectUtils
