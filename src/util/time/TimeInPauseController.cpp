/*
 * Feeds session events and the saved record to a shared TimeInPause. GetState hands the save the
 * current server time, and SetState turns that stamp back into a pause start after a load. Pausing
 * and resuming are passed straight on, so a restart and a pause in the session are measured alike.
 */
#include "util/time/TimeInPauseController.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "util/time/IServerTime.h"
#include "util/time/TimeInPause.h"

namespace ProjectUtils {

TimeInPauseController::TimeInPauseController(std::shared_ptr<TimeInPause> timeInPause,
                                             std::shared_ptr<IServerTime> serverTime)
    : m_TimeInPause(std::move(timeInPause)), m_ServerTime(std::move(serverTime)) {}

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
    // A missing record becomes 0, which the range check refuses like a negative stamp.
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
