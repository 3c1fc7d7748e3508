/*
 * Gives one rewarded-video location a fixed price in tickets, set at construction.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/speedup/ads/ITicketsCostComponent.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "core/speedup/ads/RewardedVideoRequest.h"
#include "minigames/slots/SlotsVideoLocations.h"
#include "values/Assert.h"

namespace MiniGames {

// The fixed tickets price of the slot machine's guaranteed-win charge.
class WinPossTicketCostComponent final : public Ads::ITicketsCostComponent {
public:
    // Zero is asserted against, so a price must be at least one ticket.
    explicit WinPossTicketCostComponent(std::uint32_t ticketsCost) : m_TicketsCost(ticketsCost) {
        DebugUtils::Assert::IsTrue(ticketsCost != 0);
    }

    // This component answers for the guaranteed-win location alone.
    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::SlotsVideoLocations::SlotsGuaranteeWinning};
    }
    // The request is ignored: the price is the same whatever it holds.
    std::uint32_t GetRequiredTicketsCount(const Ads::RewardedVideoRequest&) const override {
        return m_TicketsCost;
    }

private:
    std::uint32_t m_TicketsCost;
};

}  // namespace MiniGames
