/*
 * Prices the ending of a timer by dividing its time left by the ticket step for its full length.
 */
#include "core/speedup/ads/DefaultInstantSpeedUpTicketsCostComponent.h"

#include <cmath>

namespace Ads {

std::uint32_t DefaultInstantSpeedUpTicketsCostComponent::GetRequiredTicketsCount(
    const RewardedVideoRequest& request) const {
    const auto [remaining, total] = m_SpeedUpInfo->GetRemainAndTotalDuration(request.Item);
    const platform::TimeSpan step = m_Settings->GetSpeedUpForTickets(total);
    // A finished timer costs nothing, and a zero step must not reach the division below.
    if (remaining <= platform::TimeSpan::zero() || step <= platform::TimeSpan::zero()) {
        return 0;
    }
    // Divided as doubles, since whole-number division would drop the part step before ceil sees
    // it: 100 s at 30 s a step is 3.33, so 4 tickets.
    return static_cast<std::uint32_t>(
        std::ceil(static_cast<double>(remaining.count()) / static_cast<double>(step.count())));
}

}  // namespace Ads
