/*
 * Turns each spend the dispatcher tells of into one analytics event, with LocationParam supplying
 * the location's text.
 */
#include "currencies/tickets/TicketsReporter.h"

#include <string>

#include "core/speedup/ads/LocationParam.h"

namespace Tickets {

void TicketsReporter::OnSpendTickets(Ads::RewardedVideoLocation location, std::uint32_t) {
    if (m_Reporter) {
        m_Reporter->LogEvent(EventName,
                             {{std::string(LocationParameter), Ads::LocationParam::ToString(location)}});
    }
}

}  // namespace Tickets
