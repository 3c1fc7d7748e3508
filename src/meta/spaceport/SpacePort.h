#pragma once

#include <memory>

#include "meta/spaceport/ServerTimer.h"
#include "meta/spaceport/SpacePortStatus.h"

namespace SpacePortDialog {

// The one-time building before the rocket: paid, built on a server-time timer, then confirmed.
class SpacePort {
public:
    SpacePort(std::shared_ptr<const ProjectUtils::IServerTime> time, platform::TimeSpan period);

    SpacePortStatus GetStatus() const { return m_Status; }
    platform::TimeSpan GetTimerDuration() const { return m_Timer.Period(); }
    platform::TimeSpan GetRemainTime() const { return m_Timer.GetRemainTime(); }
    // Never while the server time is unknown, so nothing is confirmed offline.
    bool IsTimerFinished() const { return m_Timer.IsSynced() && m_Timer.IsFinished(); }

    // From Idle only; the timer waits for the clock when it is not known yet.
    void Build();
    void OnTimeSynced();
    void Finish();
    void SpeedUp(platform::TimeSpan duration);

    SpacePortState GetState() const;
    void Reset(const SpacePortState& state);

private:
    std::shared_ptr<const ProjectUtils::IServerTime> m_Time;
    ServerTimer m_Timer;
    SpacePortStatus m_Status = SpacePortStatus::Idle;
};

}  // namespace SpacePortDialog
