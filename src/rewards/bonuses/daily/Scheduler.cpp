/*
 * Measures the bonus day from a single stored moment, the last collection or a start point,
 * against the server clock. That moment stays empty while a new ladder waits for the clock, and
 * OnTimeBecameAvailable fills it later.
 */
#include "rewards/bonuses/daily/Scheduler.h"

#include <limits>

#include "values/Assert.h"

namespace DailyBonus {

Scheduler::Scheduler(std::shared_ptr<ProjectUtils::IServerTime> time, platform::TimeSpan period,
                     platform::TimeSpan startCooldown)
    : m_Time(std::move(time)), m_StartCooldown(startCooldown), m_Period(period) {
    DebugUtils::Assert::IsNotNull(m_Time);
    Reset(std::nullopt);
}

void Scheduler::Reset(std::optional<ProjectUtils::ServerDateTime> lastActivationTime) {
    m_LastActivationTime = lastActivationTime ? lastActivationTime : StartPoint();
}

bool Scheduler::IsAvailable() const {
    return m_Time->IsAvailable();
}

std::uint32_t Scheduler::GetDaysSinceLastActivation() const {
    // The period check also keeps the division below from dividing by zero.
    if (!m_LastActivationTime || m_Period <= platform::TimeSpan::zero()) {
        return 0;
    }
    const ProjectUtils::ServerDateTime now = m_Time->GetCurrentTime();
    if (!(*m_LastActivationTime < now)) {
        return 0;
    }
    // Division of durations drops the remainder: 47 h / 24 h = 1. The result is capped so that a
    // huge gap does not wrap to a small count.
    const auto days = (now - *m_LastActivationTime) / m_Period;
    constexpr auto Max = std::numeric_limits<std::uint32_t>::max();
    return days >= Max ? Max : static_cast<std::uint32_t>(days);
}

platform::TimeSpan Scheduler::GetTimeToNextDay() const {
    if (!m_LastActivationTime) {
        return platform::TimeSpan::zero();
    }
    // Longer than a period if the clock went back: 5 h behind the last collection gives 24 + 5 =
    // 29 h.
    const platform::TimeSpan left = *m_LastActivationTime + m_Period - m_Time->GetCurrentTime();
    return left > platform::TimeSpan::zero() ? left : platform::TimeSpan::zero();
}

void Scheduler::Activate() {
    // The next period runs from the moment of collection, so collecting 6 h late moves the next
    // reward 6 h as well.
    m_LastActivationTime = m_Time->GetCurrentTime();
}

void Scheduler::OnTimeBecameAvailable() {
    // An existing moment is kept, so a repeated call does not restart the wait.
    if (!m_LastActivationTime && m_Time->IsAvailable()) {
        m_LastActivationTime = StartPoint();
    }
}

std::optional<ProjectUtils::ServerDateTime> Scheduler::StartPoint() const {
    if (!m_Time->IsAvailable()) {
        return std::nullopt;
    }
    // Places the moment so that one period later equals now plus the cooldown: with 24 h for both
    // it is now, and with a zero cooldown a reward is due at once.
    return m_Time->GetCurrentTime() - m_Period + m_StartCooldown;
}

}  // namespace DailyBonus
