/*
 * Reports what one video and one ticket take off a timer, for display. Of the timer's two
 * durations it uses the full length alone, so the figures do not depend on how much time is left.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/speedup/ads/ISpeedUpInfo.h"
#include "core/speedup/ads/ISpeedUpReward.h"
#include "core/speedup/ads/SpeedUpTable.h"

namespace Ads {

// A timer's video and ticket steps, by its full length. Its tickets end the timer at once.
class DefaultSpeedUpReward final : public ISpeedUpReward {
public:
    DefaultSpeedUpReward(std::shared_ptr<const SpeedUpTable> settings,
                         std::shared_ptr<const ISpeedUpInfo> info)
        : m_Settings(std::move(settings)), m_SpeedUpInfo(std::move(info)) {}

    std::vector<RewardedVideoLocation> Locations() const override { return {m_SpeedUpInfo->Location()}; }
    SpeedUpRewardInfo GetSpeedUp(const RewardedVideoRequest& request) const override {
        const platform::TimeSpan total = m_SpeedUpInfo->GetRemainAndTotalDuration(request.Item).second;
        // Picks the TimeSpan constructor, which casts both steps to the unit that Duration is
        // built from.
        SpeedUpRewardInfo info{m_Settings->GetSpeedUpForVideo(total),
                               m_Settings->GetSpeedUpForTickets(total)};
        // Neither constructor takes this flag and it starts false; left unset, one ticket's step
        // would read as all that the payment takes off.
        info.TicketsEndTimer = true;
        return info;
    }

private:
    std::shared_ptr<const SpeedUpTable> m_Settings;
    std::shared_ptr<const ISpeedUpInfo> m_SpeedUpInfo;
};

}  // namespace Ads
