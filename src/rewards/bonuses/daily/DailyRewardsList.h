#pragma once

#include <cstddef>
#include <vector>

#include "rewards/model/IReward.h"

namespace DailyBonus {

// The ladder's rewards in step order, read-only.
class DailyRewardsList {
public:
    explicit DailyRewardsList(std::vector<RewardSystem::RewardPtr> rewards) : m_Rewards(std::move(rewards)) {}

    std::size_t Count() const { return m_Rewards.size(); }
    // Null outside the list.
    RewardSystem::RewardPtr GetReward(std::size_t index) const {
        return index < m_Rewards.size() ? m_Rewards[index] : nullptr;
    }
    auto begin() const { return m_Rewards.begin(); }
    auto end() const { return m_Rewards.end(); }

private:
    std::vector<RewardSystem::RewardPtr> m_Rewards;
};

}  // namespace DailyBonus
