#pragma once

#include <cstdint>

namespace Ads {

// The ad views counted so far, the one just reported included.
struct AdViewCounts {
    std::uint32_t RewardedVideoGameViewsCount = 0;
    std::uint32_t InterstitialGameViewsCount = 0;
    std::uint32_t RewardedVideoTotalViewsCount = 0;
    std::uint32_t InterstitialTotalViewsCount = 0;
};

// Told of every ad view: an interstitial that starts, a rewarded video that ends with the reward.
// The advertising calls every bound handler in binding order. Declared here, below both, for the
// features that listen.
class IAdsViewHandler {
public:
    virtual ~IAdsViewHandler() = default;
    virtual void OnRewardedVideoView(const AdViewCounts& state) = 0;
    virtual void OnInterstitialView(const AdViewCounts& state) = 0;
};

}  // namespace Ads
