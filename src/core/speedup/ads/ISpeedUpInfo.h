#pragma once

#include <string>
#include <utility>

#include "core/speedup/ads/RewardedVideoLocation.h"
#include "platform/culture/Culture.h"

namespace Ads {

// A real-time timer that a video or tickets may shorten, at its one location.
class ISpeedUpInfo {
public:
    virtual ~ISpeedUpInfo() = default;
    virtual RewardedVideoLocation Location() const = 0;
    // (time left, full length) of the item's timer.
    virtual std::pair<platform::TimeSpan, platform::TimeSpan> GetRemainAndTotalDuration(
        const std::string& itemName) const = 0;
    virtual void SpeedUp(const std::string& itemName, platform::TimeSpan duration) = 0;
};

}  // namespace Ads
