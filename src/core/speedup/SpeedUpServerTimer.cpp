/*
 * Counts down by storing a fire time on the server clock and comparing it with the current server
 * time on request, so nothing has to tick.
 */
#include "core/speedup/SpeedUpServerTimer.h"

#include <chrono>
#include <memory>

#include "util/time/IServerTime.h"
#include "values/Duration.h"

namespace GameView {

// The clock is not asserted, since it may be absent.
SpeedUpServerTimer::SpeedUpServerTimer(std::shared_ptr<const ProjectUtils::IServerTime> time)
    : m_Time(std::move(time)) {}

bool SpeedUpServerTimer::IsAvailable() const {
    return m_Time && m_Time->IsAvailable();
}

ProjectUtils::TimeSpan SpeedUpServerTimer::GetRemainTime() const {
    if (!m_FireTime || !m_Time) {
        return ProjectUtils::TimeSpan::zero();
    }
    const auto now = m_Time->GetCurrentTime();
    // From the fire time on the result is held at zero and does not go negative.
    if (*m_FireTime <= now) {
        return ProjectUtils::TimeSpan::zero();
    }
    return std::chrono::duration_cast<ProjectUtils::TimeSpan>(*m_FireTime - now);
}

void SpeedUpServerTimer::Start(ProjectUtils::TimeSpan duration) {
    if (!m_Time) {
        // Without a clock a start leaves the timer not started.
        m_FireTime.reset();
        return;
    }
    m_FireTime = m_Time->GetCurrentTime() + std::chrono::duration_cast<platform::TimeSpan>(duration);
}

}  // namespace GameView
