#pragma once

#include <memory>
#include <optional>

#include "platform/culture/Culture.h"
#include "util/time/IServerTime.h"

namespace PetsSystem {

// A pet's feeding on the server clock: fed for the duration after each feeding.
class FeedTimer {
public:
    FeedTimer(std::shared_ptr<const ProjectUtils::IServerTime> time, platform::TimeSpan duration);

    bool IsAvailable() const { return m_Time->IsAvailable(); }
    // Only when the clock is available.
    void Activate() { m_ActivationTime = m_Time->GetCurrentTime(); }
    void Activate(ProjectUtils::ServerDateTime time) { m_ActivationTime = time; }
    void Reset() { m_ActivationTime.reset(); }
    bool WasActivated() const { return m_ActivationTime.has_value(); }

    platform::TimeSpan Duration() const { return m_Duration; }
    // Zero without a feeding.
    platform::TimeSpan GetActivationRemainTime() const;
    bool IsActive() const { return GetActivationRemainTime() > platform::TimeSpan::zero(); }
    platform::TimeSpan GetTimeSinceActivation() const;
    // The earliest date-time when never fed.
    ProjectUtils::ServerDateTime GetActivationTime() const;

private:
    std::shared_ptr<const ProjectUtils::IServerTime> m_Time;
    platform::TimeSpan m_Duration;
    std::optional<ProjectUtils::ServerDateTime> m_ActivationTime;
};

}  // namespace PetsSystem
