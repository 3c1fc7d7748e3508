/*
 * Measures the last pause with two clocks. The start is a server time, set by OnPause or Reset,
 * and the end a device time, set by OnResume. Get takes the server time since the start and
 * subtracts the device time since the end, so the result holds steady as the session goes on.
 */
#include "util/time/TimeInPause.h"

#include <memory>
#include <optional>

#include "platform/Clocks.h"
#include "util/time/IServerTime.h"
#include "values/Duration.h"

namespace ProjectUtils {

TimeInPause::TimeInPause(std::shared_ptr<IServerTime> serverTime,
                         std::shared_ptr<platform::ILocalClock> localClock)
    : m_ServerTime(std::move(serverTime)), m_LocalClock(std::move(localClock)) {}

bool TimeInPause::IsAvailable() const {
    return m_ServerTime->IsAvailable();
}

TimeSpan TimeInPause::Get() const {
    if (!m_PauseStartServerTime || !m_ServerTime->IsAvailable()) {
        return TimeSpan::zero();
    }
    auto away = m_ServerTime->GetCurrentTime() - *m_PauseStartServerTime;
    if (m_PauseEndLocalTime) {
        // Paused at 12:00, resumed at 12:10 and asked at 12:15: 15 minutes less 5 gives 10.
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
    // Both go first: if no server time can be read now, an older start must not pass for this
    // pause's.
    m_PauseStartServerTime.reset();
    m_PauseEndLocalTime.reset();
    if (m_ServerTime->IsAvailable()) {
        m_PauseStartServerTime = m_ServerTime->GetCurrentTime();
    }
}

void TimeInPause::OnResume() {
    m_PauseEndLocalTime = m_LocalClock->UnixSeconds();
}

}  // namespace ProjectUtils
