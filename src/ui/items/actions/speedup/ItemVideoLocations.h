#pragma once

#include "core/speedup/ads/RewardedVideoLocation.h"

namespace Ads {

// The places of the item cells' speed-ups.
struct ItemVideoLocations {
    static constexpr RewardedVideoLocation JobSpeedUp = static_cast<RewardedVideoLocation>(4);
    static constexpr RewardedVideoLocation EducationSpeedUp = static_cast<RewardedVideoLocation>(5);
    static constexpr RewardedVideoLocation InventorySpeedUp = static_cast<RewardedVideoLocation>(1100);
};

}  // namespace Ads
