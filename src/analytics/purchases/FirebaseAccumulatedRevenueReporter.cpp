/*
 * Builds the event name from the impression count and retention day and logs the summed dollar
 * revenue under it.
 */
#include "analytics/purchases/FirebaseAccumulatedRevenueReporter.h"

namespace Statistics {

std::string FirebaseAccumulatedRevenueReporter::EventName(std::uint32_t impressionsCount,
                                                          std::uint32_t retentionDay) {
    // A count of 10 and day 1 give "reportRevenue_RV10_D1". The Adjust reporter looks up its
    // tokens by this name, so a format change must reach its table too.
    return "reportRevenue_RV" + std::to_string(impressionsCount) + "_D" + std::to_string(retentionDay);
}

void FirebaseAccumulatedRevenueReporter::Report(double revenue, std::uint32_t impressionsCount,
                                                std::uint32_t retentionDay) {
    const IReporter::Parameters parameters{{"value", revenue}, {"currency", std::string(Price::USD)}};
    m_Reporter->LogEvent(Networks::Firebase, EventName(impressionsCount, retentionDay), &parameters);
}

}  // namespace Statistics
