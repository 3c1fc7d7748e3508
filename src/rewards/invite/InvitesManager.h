#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace InviteSystem {

// The friends who came through this player's invitations, each counted once for ever, and how
// many of them have been rewarded.
class InvitesManager {
public:
    std::uint32_t RewardedInvitesCount = 0;

    std::uint32_t InvitesCount() const { return static_cast<std::uint32_t>(m_InvitedUsersIDs.size()); }
    // True when the id is not empty and new.
    bool ReportInvite(const std::string& userID);
    bool HasReward() const { return RewardedInvitesCount < InvitesCount(); }
    void OnRewarded() { RewardedInvitesCount = InvitesCount(); }
    void Reset(const std::optional<std::vector<std::string>>& invitedUsers,
               std::uint32_t rewardedInvitesCount);
    // In the order they came.
    const std::vector<std::string>& GetInvitedUsers() const { return m_Order; }

private:
    std::set<std::string> m_InvitedUsersIDs;
    std::vector<std::string> m_Order;
};

}  // namespace InviteSystem
