/*
 * Builds one TicketsReward from the held count, even at zero, and keeps the count.
 */
#include "rewards/mail/TicketsRewardHolder.h"

#include "rewards/model/TicketsReward.h"

namespace SupportSystem {

std::vector<RewardSystem::RewardPtr> TicketsRewardHolder::GetRewards() const {
    return {std::make_shared<RewardSystem::TicketsReward>(m_Value)};
}

}  // namespace SupportSystem
