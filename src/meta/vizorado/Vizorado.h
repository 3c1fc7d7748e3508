#pragma once

#include <memory>
#include <optional>

#include "di/Deps.h"
#include "di/Required.h"
#include "meta/vizorado/VizoradoEnergy.h"
#include "util/time/IServerTime.h"

namespace Vizorado {

// The refill's countdown on the server clock: a period, running from its start once started.
class VizoradoCooldownTimer {
public:
    using Inject = di::Deps<ProjectUtils::IServerTime>;
    explicit VizoradoCooldownTimer(di::Required<const ProjectUtils::IServerTime> clock)
        : m_Clock(std::move(clock)) {}

    bool IsStarted() const { return m_StartTime.has_value(); }
    platform::TimeSpan GetPeriod() const { return m_Period; }
    void SetPeriod(platform::TimeSpan period) { m_Period = period; }
    void Start() { m_StartTime = m_Clock->GetCurrentTime(); }
    void Stop() { m_StartTime.reset(); }
    // Start plus period while started.
    std::optional<ProjectUtils::ServerDateTime> GetFinishTime() const;
    // Zero when not started or past.
    platform::TimeSpan GetRemainingTime() const;
    bool IsTimeUp() const { return IsStarted() && GetRemainingTime() <= platform::TimeSpan::zero(); }

private:
    std::shared_ptr<const ProjectUtils::IServerTime> m_Clock;
    std::optional<ProjectUtils::ServerDateTime> m_StartTime;
    platform::TimeSpan m_Period{};
};

// The machine: its energy and the countdown that refills it.
class Vizorado {
public:
    using Inject = di::Deps<VizoradoCooldownTimer, ProjectUtils::IServerTime, VizoradoEnergy>;
    Vizorado(di::Required<VizoradoCooldownTimer> timer, di::Required<const ProjectUtils::IServerTime> clock,
             di::Required<VizoradoEnergy> energy)
        : m_Timer(std::move(timer)), m_Clock(std::move(clock)), m_Energy(std::move(energy)) {}

    VizoradoCooldownTimer& GetTimer() { return *m_Timer; }
    // After a load: the time left runs once the screen opens; a past finish refills an empty machine.
    void ResetTimer(ProjectUtils::ServerDateTime finishTime);

private:
    std::shared_ptr<VizoradoCooldownTimer> m_Timer;
    std::shared_ptr<const ProjectUtils::IServerTime> m_Clock;
    std::shared_ptr<VizoradoEnergy> m_Energy;
};

}  // namespace Vizorado
