#pragma once

#include <string>

#include "core/speedup/ads/RewardedVideoLocation.h"

namespace Ads {

// The name under which analytics reports a rewarded-video location.
class LocationParam {
public:
    // The location's name, or its own analytics name where it has one ("Age" for LifeTimeStore);
    // the decimal number of a value that is no location.
    static std::string ToString(RewardedVideoLocation location);
    // The location's own name ("LifeTimeStore"); the decimal number of a value that is no location.
    static std::string Name(RewardedVideoLocation location);
};

}  // namespace Ads
