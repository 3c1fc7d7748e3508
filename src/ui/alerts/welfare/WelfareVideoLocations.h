#pragma once

#include "core/speedup/ads/RewardedVideoLocation.h"

namespace Ads {

// The video locations of the welfare dialog's offers.
struct WelfareVideoLocations {
    static constexpr RewardedVideoLocation Health = static_cast<RewardedVideoLocation>(2);
    static constexpr RewardedVideoLocation Happiness = static_cast<RewardedVideoLocation>(3);
};

}  // namespace Ads
