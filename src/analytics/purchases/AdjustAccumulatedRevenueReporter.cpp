/*
 * Sends summed ad revenue in US dollars as an attribution event, provided the service is ready and
 * the token table lists the event's name.
 */
#include "analytics/purchases/AdjustAccumulatedRevenueReporter.h"

#include "analytics/purchases/FirebaseAccumulatedRevenueReporter.h"
#include "analytics/routing/Product.h"

namespace Statistics {

void AdjustAccumulatedRevenueReporter::Report(double revenue, std::uint32_t impressionsCount,
                                              std::uint32_t retentionDay) {
    if (!m_AdjustService || !m_AdjustService->IsInitialized()) {
        return;
    }
    // The table's keys must follow the Firebase reporter's name format: 10 impressions on day 1
    // look up "reportRevenue_RV10_D1".
    const auto token =
        m_Tokens.find(FirebaseAccumulatedRevenueReporter::EventName(impressionsCount, retentionDay));
    if (token == m_Tokens.end()) {
        return;
    }
    platform::IAttribution::Event event;
    event.Token = token->second;
    event.Revenue = platform::IAttribution::Money{revenue, std::string(Price::USD)};
    m_AdjustService->Client().TrackEvent(event);
}

}  // namespace Statistics
