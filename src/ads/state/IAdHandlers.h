#pragma once

#include "core/speedup/ads/RewardedVideoLocation.h"

namespace Ads {

// Told when an interstitial starts and when it has ended, in binding order.
class IInterstitialHandler {
public:
    virtual ~IInterstitialHandler() = default;
    virtual void OnStartInterstitial() = 0;
    virtual void OnFinishInterstitial() = 0;
};

// Told when a rewarded video starts and when it has ended, with whether the reward was earned.
class IRewardedVideoHandler {
public:
    virtual ~IRewardedVideoHandler() = default;
    virtual void OnStartRewardedVideo(RewardedVideoLocation location) = 0;
    virtual void OnFinishRewardedVideo(RewardedVideoLocation location, bool result) = 0;
};

}  // namespace Ads
