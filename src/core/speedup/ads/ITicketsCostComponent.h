#pragma once

#include <cstdint>
#include <vector>

#include "core/speedup/ads/RewardedVideoLocation.h"
#include "core/speedup/ads/RewardedVideoRequest.h"

namespace Ads {

// The tickets that replace a video at its locations. Read by the advertising feature.
class ITicketsCostComponent {
public:
    virtual ~ITicketsCostComponent() = default;
    virtual std::vector<RewardedVideoLocation> Locations() const = 0;
    virtual std::uint32_t GetRequiredTicketsCount(const RewardedVideoRequest& request) const = 0;
    // False where nothing would be granted for the tickets: then none are taken.
    virtual bool IsSold(const RewardedVideoRequest& /*request*/) const { return true; }
};

}  // namespace Ads
