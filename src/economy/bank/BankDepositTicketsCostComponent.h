/*
 * Prices the two bank video locations in tickets, with one fixed amount for both.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/speedup/ads/ITicketsCostComponent.h"
#include "values/Assert.h"

namespace BankSystem {

// The tickets that open or collect a deposit instead of a video.
class BankDepositTicketsCostComponent final : public Ads::ITicketsCostComponent {
public:
    explicit BankDepositTicketsCostComponent(std::uint32_t ticketsForDeposit) : m_Tickets(ticketsForDeposit) {
        // A price of zero would let a deposit start or be collected for nothing, so it is asserted
        // against.
        DebugUtils::Assert::IsTrue(ticketsForDeposit != 0);
    }

    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::RewardedVideoLocation::BankDepositCollect, Ads::RewardedVideoLocation::BankDepositStart};
    }
    std::uint32_t GetRequiredTicketsCount(const Ads::RewardedVideoRequest&) const override {
        // The request is ignored: starting and collecting cost the same, 3 tickets each as
        // installed.
        return m_Tickets;
    }

private:
    std::uint32_t m_Tickets;
};

}  // namespace BankSystem
