/*
 * Wraps the held star count in a single StarsReward without clearing it.
 */
#include "rewards/mail/StarsRewardHolder.h"

#include "rewards/model/StarsReward.h"

namespace SupportSystem {

std::vector<RewardSystem::RewardPtr> StarsRewardHolder::GetRewards() const {
    return {std::make_shared<RewardSystem::StarsReward>(m_Value)};
}

}  // namespace SupportSystem
