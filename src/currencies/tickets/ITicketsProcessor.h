#pragma once

#include <cstdint>
#include <string_view>

#include "core/speedup/ads/RewardedVideoLocation.h"

namespace Tickets {

class ITicketsProcessor {
public:
    virtual ~ITicketsProcessor() = default;
    virtual std::uint32_t TicketsCount() const = 0;
    // action: "RewardedVideo", "CardsGame", "GuessCard", or empty for a tickets reward.
    virtual void ActivateTickets(std::string_view action, std::uint32_t value) = 0;
    // Tickets paid instead of watching a video at the location; only when the balance covers them.
    virtual void SpendTickets(Ads::RewardedVideoLocation location, std::uint32_t value) = 0;
};

}  // namespace Tickets
