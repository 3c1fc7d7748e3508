/*
 * Combines a step counter with the Scheduler's day count to answer what can be collected now and
 * which reward comes before or after it. The queries compute their answers on each call, so they
 * follow the clock without any update step. Only Reset and TakeReward change the counter.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "platform/culture/Culture.h"
#include "rewards/bonuses/daily/DaysMissingMode.h"
#include "rewards/bonuses/daily/RewardsRepeatMode.h"
#include "rewards/bonuses/daily/Scheduler.h"

namespace DailyBonus {

// The step counter of the ladder on the scheduler's days. Days are 0-based and keep counting past
// the list; GetRewardIndex maps a day to its reward.
class Progress {
public:
    // Returned by the index queries when a day has no reward; compare with it before using an
    // index.
    static constexpr std::uint32_t NotExist = std::numeric_limits<std::uint32_t>::max();

    Progress(std::shared_ptr<Scheduler> scheduler, RewardsRepeatMode repeatMode, DaysMissingMode missingMode,
             std::uint32_t rewardsCount);

    std::uint32_t GetDaysPassed() const { return m_DaysPassed; }
    // Sets the counter alone. A new ladder also needs Scheduler::Reset, or the old gap would still
    // count towards the next reward.
    void Reset(std::uint32_t daysPassed) { m_DaysPassed = daysPassed; }

    bool IsAvailable() const;
    bool HasReward() const;
    bool CouldTakeReward() const;
    std::uint32_t GetCurrentDay() const;
    std::uint32_t GetCurrentRewardIndex() const;
    std::uint32_t GetNextRewardIndex() const;
    std::uint32_t GetPrevRewardIndex() const;
    std::uint32_t GetRewardIndex(std::uint32_t day) const;
    bool IsDaysMissing() const;
    std::uint32_t GetCurrentDayAfterDaysMissing() const;
    bool IsRewardsEnded() const;
    bool IsTimerEnded() const;
    platform::TimeSpan GetTimeToNextDay() const;
    void TakeReward();

    Scheduler& GetScheduler() const { return *m_Scheduler; }

private:
    std::shared_ptr<Scheduler> m_Scheduler;
    RewardsRepeatMode m_RewardsRepeatMode;
    DaysMissingMode m_DaysMissingMode;
    // Length of the reward list, fixed at construction; it must match the list the indices are
    // used on.
    std::uint32_t m_RewardsCount;
    std::uint32_t m_DaysPassed = 0;
};

}  // namespace DailyBonus
