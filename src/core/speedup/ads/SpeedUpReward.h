#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/speedup/ads/ISpeedUpReward.h"
#include "di/Deps.h"

namespace Ads {

// Every bound speed-up reward by its locations; a later binding of a location replaces an earlier
// one.
class SpeedUpReward {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<ISpeedUpReward>>>;
    explicit SpeedUpReward(const std::vector<std::shared_ptr<ISpeedUpReward>>& rewards) {
        for (const auto& reward : rewards) {
            for (RewardedVideoLocation location : reward->Locations()) {
                m_Rewards[location] = reward;
            }
        }
    }

    // Zero for a location without a reward.
    SpeedUpRewardInfo GetSpeedUp(const RewardedVideoRequest& request) const {
        const auto found = m_Rewards.find(request.Location);
        return found == m_Rewards.end() ? SpeedUpRewardInfo::Zero : found->second->GetSpeedUp(request);
    }

private:
    std::map<RewardedVideoLocation, std::shared_ptr<ISpeedUpReward>> m_Rewards;
};

}  // namespace Ads
