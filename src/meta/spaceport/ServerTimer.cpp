/*
 * Derives the time left from the stored start, the period and the server clock, so nothing has to
 * tick and a resumed start gives the right remainder.
 */
#include "meta/spaceport/ServerTimer.h"

#include <stdexcept>

#include "values/Assert.h"

namespace SpacePortDialog {

ServerTimer::ServerTimer(std::shared_ptr<const ProjectUtils::IServerTime> time, platform::TimeSpan period)
    : m_Time(std::move(time)) {
    DebugUtils::Assert::IsNotNull(m_Time);
    SetPeriod(period);
}

void ServerTimer::SetPeriod(platform::TimeSpan period) {
    // The check comes before the assignment, so a refused period leaves the old one in place.
    if (period <= platform::TimeSpan::zero()) {
        throw std::invalid_argument("a server timer needs a period above zero");
    }
    m_Period = period;
}

// A negative delta shortens the wait: with start 100, period 60 and clock 130, 30 are left; a
// delta of -20 leaves 10. A timer not started is left alone.
void ServerTimer::Alter(platform::TimeSpan delta) {
    if (m_StartTime) {
        *m_StartTime += delta;
    }
}

platform::TimeSpan ServerTimer::GetRemainTime() const {
    if (!m_StartTime) {
        return platform::TimeSpan::zero();
    }
    const platform::TimeSpan left = *m_StartTime + m_Period - m_Time->GetCurrentTime();
    return left > platform::TimeSpan::zero() ? left : platform::TimeSpan::zero();
}

}  // namespace SpacePortDialog
