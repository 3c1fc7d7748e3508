#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/culture/Culture.h"
#include "util/time/IServerTime.h"

namespace DailyBonus {

// The bonus day clock on server time: whole periods since the last collection, or since the start
// point of a new ladder, which is placed so that the first reward waits the start cooldown.
class Scheduler {
public:
    Scheduler(std::shared_ptr<ProjectUtils::IServerTime> time, platform::TimeSpan period,
              platform::TimeSpan startCooldown);

    // An empty time starts a new ladder (its start point stays empty while the clock is unknown).
    void Reset(std::optional<ProjectUtils::ServerDateTime> lastActivationTime);
    bool IsAvailable() const;
    std::uint32_t GetDaysSinceLastActivation() const;
    platform::TimeSpan GetTimeToNextDay() const;
    void Activate();
    const std::optional<ProjectUtils::ServerDateTime>& GetLastActivationTime() const {
        return m_LastActivationTime;
    }
    void OnTimeBecameAvailable();

private:
    std::optional<ProjectUtils::ServerDateTime> StartPoint() const;

    std::shared_ptr<ProjectUtils::IServerTime> m_Time;
    platform::TimeSpan m_StartCooldown;
    platform::TimeSpan m_Period;
    std::optional<ProjectUtils::ServerDateTime> m_LastActivationTime;
};

}  // namespace DailyBonus
