#pragma once

#include <string>

#include "core/speedup/ads/RewardedVideoLocation.h"

namespace Ads {

// The request of a screen's video button, as the screen sets it (RewardedVideoComponent).
class IRewardedVideoComponent {
public:
    virtual ~IRewardedVideoComponent() = default;
    virtual void SetLocation(RewardedVideoLocation location) = 0;
    virtual void SetItemName(const std::string& name) = 0;
};

}  // namespace Ads
