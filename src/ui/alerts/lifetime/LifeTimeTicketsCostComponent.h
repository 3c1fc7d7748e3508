/*
 * Ties the age-based ticket price to the video locations it covers. The life time is shared and
 * only read, so the price follows the age at each query, while the settings are a copy that stays
 * as constructed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/speedup/ads/ITicketsCostComponent.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "core/speedup/ads/RewardedVideoRequest.h"
#include "core/welfare/LifeTime.h"
#include "ui/alerts/lifetime/LifeTimeTicketsCostSettings.h"

namespace GameView {

class LifeTimeTicketsCostComponent final : public Ads::ITicketsCostComponent {
public:
    LifeTimeTicketsCostComponent(std::shared_ptr<const GameCore::LifeTime> lifeTime,
                                 LifeTimeTicketsCostSettings settings);

    // The alert and the store are both listed, so they charge the same at any given age.
    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::RewardedVideoLocation::LifeTimeAlert, Ads::RewardedVideoLocation::LifeTimeStore};
    }
    std::uint32_t GetRequiredTicketsCount(const Ads::RewardedVideoRequest& request) const override;

private:
    std::shared_ptr<const GameCore::LifeTime> m_LifeTime;
    LifeTimeTicketsCostSettings m_Settings;
};

}  // namespace GameView
