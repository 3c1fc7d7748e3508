#pragma once

#include <string>
#include <vector>

#include "core/speedup/ads/RewardedVideoLocation.h"

namespace Ads {

// Grants what a watched video (or its price in tickets) buys at its locations. The advertising
// feature collects every binding by location and calls it; until it exists no video reward is
// granted.
class IRewardedVideoRewardActivator {
public:
    virtual ~IRewardedVideoRewardActivator() = default;
    virtual std::vector<RewardedVideoLocation> Locations() const = 0;
    virtual void Activate(RewardedVideoLocation location, const std::string& item,
                          bool activatedForTickets) = 0;
};

}  // namespace Ads
