#pragma once

#include <cstdint>
#include <memory>

#include "rewards/bonuses/daily/Progress.h"
#include "rewards/bonuses/view/Status.h"
#include "rewards/model/IReward.h"

namespace DailyBonusView {

// One day cell's model: its 0-based step, its reward and the ladder it stands on.
class DailyBonusItem {
public:
    DailyBonusItem(std::uint32_t day, RewardSystem::RewardPtr reward,
                   std::shared_ptr<DailyBonus::Progress> progress);

    std::uint32_t Day() const { return m_Day; }
    const RewardSystem::RewardPtr& GetReward() const { return m_Reward; }
    Status GetStatus() const;

private:
    std::uint32_t m_Day;
    RewardSystem::RewardPtr m_Reward;
    std::shared_ptr<DailyBonus::Progress> m_Progress;
};

using DailyBonusItemPtr = std::shared_ptr<const DailyBonusItem>;

}  // namespace DailyBonusView
