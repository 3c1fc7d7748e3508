#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/culture/Culture.h"
#include "util/time/IServerTime.h"

namespace SlotsIntegration {

// The day after a big win during which the next one neither counts nor comes; on server time.
class BigWinCooldown {
public:
    // The earliest time a save holds: Unix seconds of the first day of the year 1.
    static constexpr std::int64_t EarliestTimeStamp = -62135596800;
    static constexpr ProjectUtils::ServerDateTime EarliestTime{std::chrono::seconds(EarliestTimeStamp)};

    BigWinCooldown(std::shared_ptr<const ProjectUtils::IServerTime> time, platform::TimeSpan cooldownDuration)
        : m_Time(std::move(time)), m_CooldownDuration(cooldownDuration) {}

    // Never while the clock is not synchronised.
    bool IsJackPotAvailable() const;
    platform::TimeSpan GetRemainTime() const;
    // A big win now.
    void ReportJackPot() { m_LastBigWinTime = m_Time->GetCurrentTime(); }
    void Reset() { m_LastBigWinTime = EarliestTime; }
    ProjectUtils::ServerDateTime GetLastBigWinTime() const { return m_LastBigWinTime; }
    void SetLastBigWinTime(ProjectUtils::ServerDateTime time) { m_LastBigWinTime = time; }

private:
    std::shared_ptr<const ProjectUtils::IServerTime> m_Time;
    platform::TimeSpan m_CooldownDuration;
    ProjectUtils::ServerDateTime m_LastBigWinTime = EarliestTime;
};

}  // namespace SlotsIntegration
