/*
 * Adds the finished sessions' total to the time since the running session's start, reading the
 * device clock anew on each call while a session runs.
 */
#include "util/time/GameTimeInfo.h"

#include <memory>

#include "platform/Clocks.h"
#include "values/Duration.h"

namespace ProjectUtils {

GameTimeInfo::GameTimeInfo(std::shared_ptr<platform::ILocalClock> localClock)
    : m_LocalClock(std::move(localClock)) {}

TimeSpan GameTimeInfo::GetTotalTimeInGame() const {
    TimeSpan total = m_TotalTime;
    if (m_SessionStartTime) {
        total += std::chrono::seconds(m_LocalClock->UnixSeconds() - *m_SessionStartTime);
    }
    return total < TimeSpan::zero() ? TimeSpan::zero() : total;
}

void GameTimeInfo::Reset(TimeSpan totalTime) {
    // A running session keeps its start, so its seconds still count on top.
    m_TotalTime = totalTime < TimeSpan::zero() ? TimeSpan::zero() : totalTime;
}

void GameTimeInfo::OnResumeSession(SessionStatus) {
    m_SessionStartTime = m_LocalClock->UnixSeconds();
}

void GameTimeInfo::OnPauseSession() {
    // Runs before the start is cleared, or the session's seconds would be lost.
    m_TotalTime = GetTotalTimeInGame();
    m_SessionStartTime.reset();
}

}  // namespace ProjectUtils
