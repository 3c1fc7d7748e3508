#pragma once

#include "core/speedup/ads/RewardedVideoLocation.h"

namespace Ads {

// The places of the money machine that offer a rewarded video.
struct VizoradoVideoLocations {
    static constexpr RewardedVideoLocation VizoradoUpgrade = static_cast<RewardedVideoLocation>(1005);
    static constexpr RewardedVideoLocation VizoradoIncomeX2 = static_cast<RewardedVideoLocation>(1015);
    static constexpr RewardedVideoLocation VizoradoSpeedUp = static_cast<RewardedVideoLocation>(1020);
};

}  // namespace Ads
