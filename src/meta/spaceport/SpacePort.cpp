/*
 * Takes the building from Idle through Building to Built, with a server timer running in the
 * middle stage. Build starts the timer if the clock is known, otherwise OnTimeSynced does so
 * later; Finish moves on only once the time has run out. GetState and Reset carry the status and
 * start time out and back in.
 */
#include "meta/spaceport/SpacePort.h"

namespace SpacePortDialog {

// The pointer is copied into m_Time before it is moved into the timer, which relies on m_Time
// being declared first.
SpacePort::SpacePort(std::shared_ptr<const ProjectUtils::IServerTime> time, platform::TimeSpan period)
    : m_Time(time), m_Timer(std::move(time), period) {}

void SpacePort::Build() {
    if (m_Status != SpacePortStatus::Idle) {
        return;
    }
    m_Status = SpacePortStatus::Building;
    if (m_Timer.IsSynced()) {
        m_Timer.Start();
    }
}

void SpacePort::OnTimeSynced() {
    // The IsStarted check keeps a repeated sync from restarting the wait.
    if (m_Status == SpacePortStatus::Building && !m_Timer.IsStarted() && m_Timer.IsSynced()) {
        m_Timer.Start();
    }
}

void SpacePort::Finish() {
    if (m_Status == SpacePortStatus::Building && IsTimerFinished()) {
        m_Status = SpacePortStatus::Built;
        m_Timer.Stop();
    }
}

void SpacePort::SpeedUp(platform::TimeSpan duration) {
    if (m_Status == SpacePortStatus::Building && m_Timer.IsStarted()) {
        // Moves the start back in time: with ten minutes left, a speed-up of four leaves six.
        m_Timer.Alter(-duration);
    }
}

SpacePortState SpacePort::GetState() const {
    SpacePortState state{m_Status, std::nullopt};
    // Building without a start time means the timer is still waiting for the clock.
    if (m_Status == SpacePortStatus::Building && m_Timer.IsStarted()) {
        state.BuildStartTime = m_Timer.GetStartTime();
    }
    return state;
}

void SpacePort::Reset(const SpacePortState& state) {
    // Clears the old start first, so it cannot survive into a restored state that has none.
    m_Timer.Stop();
    m_Status = state.Status;
    if (m_Status != SpacePortStatus::Building) {
        return;
    }
    if (state.BuildStartTime) {
        m_Timer.Resume(*state.BuildStartTime);
    } else if (m_Timer.IsSynced()) {
        m_Timer.Start();
    }
}

}  // namespace SpacePortDialog
