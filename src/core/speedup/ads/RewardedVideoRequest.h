/*
 * Names the place and the item that a price or speed-up is asked for; callers brace-initialise it
 * in that order.
 */
#pragma once

#include <string>

#include "core/speedup/ads/RewardedVideoLocation.h"

namespace Ads {

struct RewardedVideoRequest {
    RewardedVideoLocation Location = RewardedVideoLocation::None;
    std::string Item;
};

}  // namespace Ads
