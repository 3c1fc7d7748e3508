/*
 * Finds the reward for the n-th friend by looking up its milestone, with -1 and null or 0 as the
 * answers outside the table.
 */
#include "rewards/invite/RewardInfo.h"

#include <algorithm>

#include "values/Assert.h"

namespace InviteSystem {

RewardInfo::RewardInfo(std::vector<Milestone> milestones) : m_Milestones(std::move(milestones)) {
    for (const Milestone& milestone : m_Milestones) {
        DebugUtils::Assert::IsTrue(milestone.InvitesCount >= 1);
        DebugUtils::Assert::IsNotNull(milestone.Reward);
    }
    // The lookup below needs ascending starts. Being stable, the sort keeps equal starts in the
    // given order, and the later one wins.
    std::stable_sort(m_Milestones.begin(), m_Milestones.end(),
                     [](const Milestone& a, const Milestone& b) { return a.InvitesCount < b.InvitesCount; });
}

// The last start not above the count wins: with starts 1, 6 and 11, a count of 7 passes 1 and 6
// and gives index 1.
int RewardInfo::GetMilestoneIndex(std::uint32_t invitesCount) const {
    int index = -1;
    for (std::size_t i = 0; i < m_Milestones.size(); ++i) {
        if (m_Milestones[i].InvitesCount <= invitesCount) {
            index = static_cast<int>(i);
        }
    }
    return index;
}

RewardSystem::RewardPtr RewardInfo::GetReward(int milestoneIdx) const {
    if (milestoneIdx < 0 || milestoneIdx >= MilestonesCount()) {
        return nullptr;
    }
    return m_Milestones[static_cast<std::size_t>(milestoneIdx)].Reward;
}

std::uint32_t RewardInfo::GetInvitesCount(int milestoneIdx) const {
    if (milestoneIdx < 0 || milestoneIdx >= MilestonesCount()) {
        return 0;
    }
    return m_Milestones[static_cast<std::size_t>(milestoneIdx)].InvitesCount;
}

}  // namespace InviteSystem
