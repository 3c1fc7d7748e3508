#pragma once

#include <memory>

#include "frame/UpdateDispatcher.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/invite/InvitesManager.h"
#include "rewards/invite/RewardInfo.h"

namespace InviteSystem {

// Grants the rewards of every friend not yet rewarded, together.
class ConsumeRewardUserAction {
public:
    ConsumeRewardUserAction(std::shared_ptr<InvitesManager> invites,
                            std::shared_ptr<const RewardInfo> rewardInfo,
                            std::shared_ptr<RewardSystem::RewardConsumer> consumer,
                            std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher);

    // One friend: that milestone's reward; several: a bundle of one reward per friend; none: an
    // empty bundle.
    RewardSystem::RewardPtr GetTotalReward() const;
    // The tickets of all pending friends.
    std::uint32_t GetTotalTickets() const;
    void Consume();

private:
    std::shared_ptr<InvitesManager> m_InvitesManager;
    std::shared_ptr<const RewardInfo> m_RewardInfo;
    std::shared_ptr<RewardSystem::RewardConsumer> m_RewardConsumer;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
};

}  // namespace InviteSystem
