/*
 * Turns a granted video or ticket payment into a shortening of the item's timer, leaving the
 * subtraction to the ISpeedUpInfo.
 */
#include "core/speedup/ads/DefaultInstantSpeedUpRewardActivator.h"

namespace Ads {

void DefaultInstantSpeedUpRewardActivator::Activate(RewardedVideoLocation, const std::string& item,
                                                    bool activatedForTickets) {
    const auto [remaining, total] = m_SpeedUpInfo->GetRemainAndTotalDuration(item);
    platform::TimeSpan speedUp = platform::TimeSpan::zero();
    if (remaining > platform::TimeSpan::zero()) {
        // The video step goes by the full length and is not cut to the time left: 8 minutes in all
        // with 1 left still passes 2.
        speedUp = activatedForTickets ? remaining : m_Settings->GetSpeedUpForVideo(total);
    }
    // Called with zero as well when no time is left.
    m_SpeedUpInfo->SpeedUp(item, speedUp);
}

}  // namespace Ads
