#pragma once

#include "core/speedup/ads/RewardedVideoLocation.h"

namespace Ads {

// The places of the slot machine that offer a rewarded video.
struct SlotsVideoLocations {
    static constexpr RewardedVideoLocation SlotsGuaranteeWinning =
        RewardedVideoLocation::SlotsGuaranteeWinning;
    static constexpr RewardedVideoLocation SlotsCashBack = RewardedVideoLocation::SlotsCashBack;
    // The doubled win; no reward activator serves it, the dialog pays itself.
    static constexpr RewardedVideoLocation SlotsRewardX2 = RewardedVideoLocation::SlotsRewardX2;
};

}  // namespace Ads
