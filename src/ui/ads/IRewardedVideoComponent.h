#pragma once

#include <string>

#include "core/speedup/ads/RewardedVideoLocation.h"

namespace Ads {

// The request of a screen's video button. Implemented by the advertising feature's rewarded-video
// button; without it no screen offers a video.
class IRewardedVideoComponent {
public:
    virtual ~IRewardedVideoComponent() = default;
    virtual void SetLocation(RewardedVideoLocation location) = 0;
    virtual void SetItemName(const std::string& name) = 0;
};

}  // namespace Ads
