/*
 * Quotes a number handed in at construction as the ticket price at TimeStop and TimeSpeedUp.
 * IsSold is left as inherited, so tickets count as sold there whatever the price, zero included.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/speedup/ads/ITicketsCostComponent.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "core/speedup/ads/RewardedVideoRequest.h"
#include "di/Deps.h"

namespace GameView {

// The same price in tickets for either speed, whatever the request.
class TimeTicketsCostComponent final : public Ads::ITicketsCostComponent {
public:
    using Inject = di::Deps<std::uint32_t>;

    explicit TimeTicketsCostComponent(std::uint32_t value) : m_Value(value) {}

    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::RewardedVideoLocation::TimeStop, Ads::RewardedVideoLocation::TimeSpeedUp};
    }
    std::uint32_t GetRequiredTicketsCount(const Ads::RewardedVideoRequest&) const override { return m_Value; }

private:
    // Set once by the constructor; no method changes it.
    std::uint32_t m_Value;
};

}  // namespace GameView
