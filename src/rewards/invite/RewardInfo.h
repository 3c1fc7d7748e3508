#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "rewards/model/IReward.h"

namespace InviteSystem {

// The reward per invited friend by milestones: the n-th friend earns the reward of the milestone
// with the greatest start not above n.
class RewardInfo {
public:
    struct Milestone {
        std::uint32_t InvitesCount = 0;
        RewardSystem::RewardPtr Reward;
    };

    // Counts of at least 1, in ascending order, each with a reward.
    explicit RewardInfo(std::vector<Milestone> milestones);

    int MilestonesCount() const { return static_cast<int>(m_Milestones.size()); }
    // -1 below the first milestone.
    int GetMilestoneIndex(std::uint32_t invitesCount) const;
    RewardSystem::RewardPtr GetReward(int milestoneIdx) const;
    std::uint32_t GetInvitesCount(int milestoneIdx) const;
    RewardSystem::RewardPtr EvaluateReward(std::uint32_t invitesCount) const {
        return GetReward(GetMilestoneIndex(invitesCount));
    }

private:
    std::vector<Milestone> m_Milestones;
};

}  // namespace InviteSystem
