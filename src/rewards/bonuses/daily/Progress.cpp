/*
 * Decides whether a reward is due, which step it belongs to and how the counter moves when it is
 * taken. The gap in whole days comes from Scheduler, while the counter is kept here; the two mode
 * settings say what happens after a missed day and past the end of the list. TakeReward is the
 * step that changes both sides together.
 */
#include "rewards/bonuses/daily/Progress.h"

#include "values/Assert.h"

namespace DailyBonus {

Progress::Progress(std::shared_ptr<Scheduler> scheduler, RewardsRepeatMode repeatMode,
                   DaysMissingMode missingMode, std::uint32_t rewardsCount)
    : m_Scheduler(std::move(scheduler)),
      m_RewardsRepeatMode(repeatMode),
      m_DaysMissingMode(missingMode),
      m_RewardsCount(rewardsCount) {
    DebugUtils::Assert::IsNotNull(m_Scheduler);
}

bool Progress::IsAvailable() const {
    return m_Scheduler->IsAvailable();
}

bool Progress::HasReward() const {
    if (IsRewardsEnded()) {
        return false;
    }
    return m_Scheduler->GetDaysSinceLastActivation() >= 1;
}

bool Progress::CouldTakeReward() const {
    // A day count can be positive while the clock is unavailable, so both conditions are needed.
    return IsAvailable() && HasReward();
}

std::uint32_t Progress::GetCurrentDay() const {
    if (IsRewardsEnded()) {
        return m_DaysPassed;
    }
    // The restart is only reported here; the stored counter changes when TakeReward builds on this
    // value.
    if (IsDaysMissing() && m_DaysMissingMode == DaysMissingMode::Restart) {
        return 0;
    }
    return m_DaysPassed;
}

std::uint32_t Progress::GetCurrentRewardIndex() const {
    return GetRewardIndex(GetCurrentDay());
}

std::uint32_t Progress::GetNextRewardIndex() const {
    if (IsRewardsEnded()) {
        return NotExist;
    }
    return GetRewardIndex(GetCurrentDay() + 1);
}

std::uint32_t Progress::GetPrevRewardIndex() const {
    const std::uint32_t day = GetCurrentDay();
    return day == 0 ? NotExist : GetRewardIndex(day - 1);
}

std::uint32_t Progress::GetRewardIndex(std::uint32_t day) const {
    if (day < m_RewardsCount) {
        return day;
    }
    switch (m_RewardsRepeatMode) {
        case RewardsRepeatMode::DoNotRepeat:
            return NotExist;
        case RewardsRepeatMode::RepeatLast:
            // An empty list makes this wrap round to the largest value, which equals NotExist.
            return m_RewardsCount - 1;
        case RewardsRepeatMode::Restart:
            // With 14 rewards day 16 maps to 16 % 14 = 2. The zero check avoids a division by
            // zero.
            return m_RewardsCount == 0 ? day : day % m_RewardsCount;
    }
    return NotExist;
}

bool Progress::IsDaysMissing() const {
    // More than one whole period: a gap of 47 h on a 24 h period is 1 and misses nothing, 48 h is
    // 2 and does.
    return m_Scheduler->GetDaysSinceLastActivation() > 1;
}

std::uint32_t Progress::GetCurrentDayAfterDaysMissing() const {
    return m_DaysMissingMode == DaysMissingMode::Restart ? 0 : m_DaysPassed;
}

bool Progress::IsRewardsEnded() const {
    return m_RewardsRepeatMode == RewardsRepeatMode::DoNotRepeat && m_DaysPassed >= m_RewardsCount;
}

bool Progress::IsTimerEnded() const {
    if (m_RewardsRepeatMode != RewardsRepeatMode::DoNotRepeat) {
        return false;
    }
    // Counts the waiting days as if they were taken: 12 passed plus a gap of 2 ends a list of 14.
    // The 64-bit sum cannot wrap even when the gap is capped at the 32-bit maximum.
    return static_cast<std::uint64_t>(m_DaysPassed) + m_Scheduler->GetDaysSinceLastActivation() >=
           m_RewardsCount;
}

platform::TimeSpan Progress::GetTimeToNextDay() const {
    return IsTimerEnded() ? platform::TimeSpan::zero() : m_Scheduler->GetTimeToNextDay();
}

void Progress::TakeReward() {
    if (!CouldTakeReward()) {
        return;
    }
    // The counter must move before Activate, which sets the gap to zero: in Restart mode
    // GetCurrentDay needs the old gap to see a missed day and begin again at 0.
    m_DaysPassed = GetCurrentDay() + 1;
    m_Scheduler->Activate();
}

}  // namespace DailyBonus
