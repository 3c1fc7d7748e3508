#pragma once

#include "core/speedup/ads/RewardedVideoLocation.h"

namespace Ads {

// The places of the money machine that offer a rewarded video.
struct VizoradoVideoLocations {
    static constexpr RewardedVideoLocation VizoradoUpgrade = RewardedVideoLocation::VizoradoUpgrade;
    static constexpr RewardedVideoLocation VizoradoIncomeX2 = RewardedVideoLocation::VizoradoIncomeX2;
    static constexpr RewardedVideoLocation VizoradoSpeedUp = RewardedVideoLocation::VizoradoSpeedUp;
};

}  // namespace Ads
