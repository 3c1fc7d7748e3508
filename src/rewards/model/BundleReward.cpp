/*
 * Appends a reward to the bundle; a null one is asserted on and left out.
 */
#include "rewards/model/BundleReward.h"

#include "values/Assert.h"

namespace RewardSystem {

void BundleReward::AddReward(RewardPtr reward) {
    DebugUtils::Assert::IsNotNull(reward);
    if (reward) {
        m_Rewards.push_back(std::move(reward));
    }
}

}  // namespace RewardSystem
