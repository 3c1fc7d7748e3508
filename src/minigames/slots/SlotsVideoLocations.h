#pragma once

#include "core/speedup/ads/RewardedVideoLocation.h"

namespace Ads {

// The places of the slot machine that offer a rewarded video.
struct SlotsVideoLocations {
    static constexpr RewardedVideoLocation SlotsGuaranteeWinning = static_cast<RewardedVideoLocation>(16);
    static constexpr RewardedVideoLocation SlotsCashBack = static_cast<RewardedVideoLocation>(17);
    // The doubled win; no reward activator serves it, the dialog pays itself.
    static constexpr RewardedVideoLocation SlotsRewardX2 = static_cast<RewardedVideoLocation>(18);
};

}  // namespace Ads
