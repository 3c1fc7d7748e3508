#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/speedup/ads/RewardedVideoLocation.h"
#include "currencies/tickets/ITicketsProcessor.h"

namespace Tickets::Testing {

// A tickets balance the test sets, keeping the actions its tickets came with.
class CountingTickets final : public Tickets::ITicketsProcessor {
public:
    std::uint32_t TicketsCount() const override { return Count; }
    void ActivateTickets(std::string_view action, std::uint32_t value) override {
        Count += value;
        Actions.emplace_back(action);
    }
    void SpendTickets(Ads::RewardedVideoLocation, std::uint32_t value) override { Count -= value; }
    std::uint32_t Count = 0;
    std::vector<std::string> Actions;
};

}  // namespace Tickets::Testing
