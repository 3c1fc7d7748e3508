/*
 * Works out a cell's look from the ladder's present state at the moment of asking; nothing is
 * cached, so a collected reward shows on the next call.
 */
#include "rewards/bonuses/view/DailyBonusItem.h"

#include "values/Assert.h"

namespace DailyBonusView {

DailyBonusItem::DailyBonusItem(std::uint32_t day, RewardSystem::RewardPtr reward,
                               std::shared_ptr<DailyBonus::Progress> progress)
    : m_Day(day), m_Reward(std::move(reward)), m_Progress(std::move(progress)) {
    DebugUtils::Assert::IsNotNull(m_Reward);
    DebugUtils::Assert::IsNotNull(m_Progress);
}

Status DailyBonusItem::GetStatus() const {
    const bool hasReward = m_Progress->HasReward();
    const std::uint32_t current = m_Progress->GetCurrentRewardIndex();
    // The order of the checks matters on a repeated last step: after collecting, step 13 is both
    // previous and current, and ActivePassed must win over Next.
    if (m_Day == current && hasReward) {
        return Status::Active;
    }
    if (m_Day == m_Progress->GetPrevRewardIndex() && !hasReward) {
        return Status::ActivePassed;
    }
    if (m_Day == m_Progress->GetNextRewardIndex() && hasReward) {
        return Status::Next;
    }
    if (m_Day == current && !hasReward) {
        return Status::Next;
    }
    return m_Day < current ? Status::Passed : Status::Idle;
}

}  // namespace DailyBonusView
