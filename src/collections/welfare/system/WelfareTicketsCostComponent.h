/*
 * Prices the tickets that can stand in for a welfare video by age alone. The points are copied
 * into a range lookup at construction, while the age is read at each request.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/speedup/ads/ITicketsCostComponent.h"
#include "core/welfare/LifeTime.h"
#include "values/RangeDictionary.h"

namespace WelfareSystem {

// The tickets that replace a welfare video: more as the character grows older.
class WelfareTicketsCostComponent final : public Ads::ITicketsCostComponent {
public:
    // Tickets applies from Age on, until the next point's age is reached. Below the first point
    // the lookup gives 0, so the first one should cover the starting age.
    struct Point {
        std::uint32_t Age = 0;
        std::uint32_t Tickets = 0;
    };

    WelfareTicketsCostComponent(std::shared_ptr<const GameCore::LifeTime> lifeTime,
                                const std::vector<Point>& points);

    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::RewardedVideoLocation::Health, Ads::RewardedVideoLocation::Happiness};
    }
    std::uint32_t GetRequiredTicketsCount(const Ads::RewardedVideoRequest& request) const override;

private:
    std::shared_ptr<const GameCore::LifeTime> m_LifeTime;
    ProjectUtils::RangeDictionary<std::uint32_t, std::uint32_t> m_Values;
};

}  // namespace WelfareSystem
