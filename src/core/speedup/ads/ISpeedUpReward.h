#pragma once

#include <vector>

#include "core/speedup/ads/RewardedVideoLocation.h"
#include "core/speedup/ads/RewardedVideoRequest.h"
#include "core/speedup/ads/SpeedUpRewardInfo.h"

namespace Ads {

// How much one video and one ticket shorten a timer at its locations, for the screens that print
// it.
class ISpeedUpReward {
public:
    virtual ~ISpeedUpReward() = default;
    virtual std::vector<RewardedVideoLocation> Locations() const = 0;
    virtual SpeedUpRewardInfo GetSpeedUp(const RewardedVideoRequest& request) const = 0;
};

}  // namespace Ads
