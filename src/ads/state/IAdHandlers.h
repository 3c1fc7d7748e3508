#pragma once

#include "core/speedup/ads/RewardedVideoLocation.h"
#include "shell/ads/IInterstitialHandlers.h"

namespace Ads {

// Told when a rewarded video starts and when it has ended, with whether the reward was earned.
class IRewardedVideoHandler {
public:
    virtual ~IRewardedVideoHandler() = default;
    virtual void OnStartRewardedVideo(RewardedVideoLocation location) = 0;
    virtual void OnFinishRewardedVideo(RewardedVideoLocation location, bool result) = 0;
};

}  // namespace Ads
