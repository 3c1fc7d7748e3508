/*
 * Connects one timer, reached through ISpeedUpInfo, with the step table that says how much a video
 * takes off it. The location comes from the timer itself, so the class is not tied to a particular
 * place.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/ISpeedUpInfo.h"
#include "core/speedup/ads/SpeedUpTable.h"

namespace Ads {

// Tickets end the timer at once; a video takes its step off.
class DefaultInstantSpeedUpRewardActivator final : public IRewardedVideoRewardActivator {
public:
    DefaultInstantSpeedUpRewardActivator(std::shared_ptr<const SpeedUpTable> settings,
                                         std::shared_ptr<ISpeedUpInfo> info)
        : m_Settings(std::move(settings)), m_SpeedUpInfo(std::move(info)) {}

    std::vector<RewardedVideoLocation> Locations() const override { return {m_SpeedUpInfo->Location()}; }
    void Activate(RewardedVideoLocation location, const std::string& item, bool activatedForTickets) override;

private:
    std::shared_ptr<const SpeedUpTable> m_Settings;
    // Not const, unlike in the ticket cost component, because Activate shortens the timer through
    // it.
    std::shared_ptr<ISpeedUpInfo> m_SpeedUpInfo;
};

}  // namespace Ads
