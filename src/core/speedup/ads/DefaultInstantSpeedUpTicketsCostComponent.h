/*
 * Supplies the ticket price at the one location its timer reports. A quote reads the timer afresh,
 * so the price falls with the time left while the step stays tied to the full length. With the
 * built-in ticket table a two-hour timer has a 5 minute step: 60 minutes left cost 12 tickets, 56
 * still 12, and 55 cost 11.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/speedup/ads/ISpeedUpInfo.h"
#include "core/speedup/ads/ITicketsCostComponent.h"
#include "core/speedup/ads/SpeedUpTable.h"

namespace Ads {

// The tickets that end the timer now: its time left in ticket steps, rounded up.
class DefaultInstantSpeedUpTicketsCostComponent final : public ITicketsCostComponent {
public:
    DefaultInstantSpeedUpTicketsCostComponent(std::shared_ptr<const SpeedUpTable> settings,
                                              std::shared_ptr<const ISpeedUpInfo> info)
        : m_Settings(std::move(settings)), m_SpeedUpInfo(std::move(info)) {}

    std::vector<RewardedVideoLocation> Locations() const override { return {m_SpeedUpInfo->Location()}; }
    std::uint32_t GetRequiredTicketsCount(const RewardedVideoRequest& request) const override;

private:
    std::shared_ptr<const SpeedUpTable> m_Settings;
    std::shared_ptr<const ISpeedUpInfo> m_SpeedUpInfo;
};

}  // namespace Ads
