#pragma once

#include <memory>
#include <optional>

#include "util/time/IServerTime.h"

namespace SpacePortDialog {

// A period on the server clock from a start time; the start is kept, not the time left.
class ServerTimer {
public:
    ServerTimer(std::shared_ptr<const ProjectUtils::IServerTime> time, platform::TimeSpan period);

    void Start() { m_StartTime = m_Time->GetCurrentTime(); }
    void Resume(ProjectUtils::ServerDateTime startTime) { m_StartTime = startTime; }
    void Stop() { m_StartTime.reset(); }
    // Moves a started timer's start by delta.
    void Alter(platform::TimeSpan delta);
    void SetPeriod(platform::TimeSpan period);

    bool IsStarted() const { return m_StartTime.has_value(); }
    bool IsSynced() const { return m_Time->IsAvailable(); }
    bool IsFinished() const { return IsStarted() && GetRemainTime() <= platform::TimeSpan::zero(); }
    // Zero when passed or not started.
    platform::TimeSpan GetRemainTime() const;
    std::optional<ProjectUtils::ServerDateTime> GetStartTime() const { return m_StartTime; }
    platform::TimeSpan Period() const { return m_Period; }

private:
    std::shared_ptr<const ProjectUtils::IServerTime> m_Time;
    platform::TimeSpan m_Period;
    std::optional<ProjectUtils::ServerDateTime> m_StartTime;
};

}  // namespace SpacePortDialog
