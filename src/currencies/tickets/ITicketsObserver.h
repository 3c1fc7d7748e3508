#pragma once

#include <cstdint>
#include <string_view>

#include "core/speedup/ads/RewardedVideoLocation.h"

namespace Tickets {

// Told of a credit or a spend through the processor before the balance shows it.
class ITicketsObserver {
public:
    virtual ~ITicketsObserver() = default;
    virtual void OnActivateTickets(std::string_view action, std::uint32_t value) = 0;
    virtual void OnSpendTickets(Ads::RewardedVideoLocation location, std::uint32_t value) = 0;
};

}  // namespace Tickets
