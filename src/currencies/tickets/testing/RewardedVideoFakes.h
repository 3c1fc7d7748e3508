/*
 * Two fakes for the tickets side of rewarded videos: one answers price queries, the other records
 * grants. Both hand out copies of the location list they were built with and never check a call
 * against it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/ITicketsCostComponent.h"

namespace Ads::Testing {

// A fixed tickets price at its locations.
class FixedCost final : public ITicketsCostComponent {
public:
    FixedCost(std::vector<RewardedVideoLocation> locations, std::uint32_t price)
        : m_Locations(std::move(locations)), m_Price(price) {}
    std::vector<RewardedVideoLocation> Locations() const override { return m_Locations; }
    // The request is ignored, so one for a location outside the list gets the same price.
    std::uint32_t GetRequiredTicketsCount(const RewardedVideoRequest&) const override { return m_Price; }

private:
    std::vector<RewardedVideoLocation> m_Locations;
    std::uint32_t m_Price;
};

// Keeps every grant at its locations.
class RecordingActivator final : public IRewardedVideoRewardActivator {
public:
    explicit RecordingActivator(std::vector<RewardedVideoLocation> locations)
        : m_Locations(std::move(locations)) {}
    std::vector<RewardedVideoLocation> Locations() const override { return m_Locations; }
    void Activate(RewardedVideoLocation location, const std::string& item,
                  bool activatedForTickets) override {
        // The braces fill Call by position, so its fields must stay in this order.
        Calls.push_back({location, item, activatedForTickets});
    }

    struct Call {
        RewardedVideoLocation Location;
        std::string Item;
        bool ForTickets;
        // Lets a test compare whole grants, including whether tickets paid for them.
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> Calls;

private:
    std::vector<RewardedVideoLocation> m_Locations;
};

}  // namespace Ads::Testing
