/*
 * Keeps a set that refuses duplicates and a vector with the arrival order in step: ReportInvite
 * adds to both, and Reset refills through it, so empty or repeated saved ids drop out.
 */
#include "rewards/invite/InvitesManager.h"

namespace InviteSystem {

bool InvitesManager::ReportInvite(const std::string& userID) {
    if (userID.empty() || !m_InvitedUsersIDs.insert(userID).second) {
        return false;
    }
    m_Order.push_back(userID);
    return true;
}

void InvitesManager::Reset(const std::optional<std::vector<std::string>>& invitedUsers,
                           std::uint32_t rewardedInvitesCount) {
    m_InvitedUsersIDs.clear();
    m_Order.clear();
    if (invitedUsers) {
        for (const std::string& id : *invitedUsers) {
            ReportInvite(id);
        }
    }
    RewardedInvitesCount = rewardedInvitesCount;
}

}  // namespace InviteSystem
