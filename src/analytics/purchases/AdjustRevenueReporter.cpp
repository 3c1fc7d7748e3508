/*
 * Sends one impression's dollar revenue with its network's name, or nothing when the service is
 * null or not initialised.
 */
#include "analytics/purchases/AdjustRevenueReporter.h"

#include "analytics/routing/Product.h"

namespace Statistics {

void AdjustRevenueReporter::Report(double revenue, const Ads::IAdInfo& adInfo) {
    if (m_AdjustService && m_AdjustService->IsInitialized()) {
        m_AdjustService->Client().TrackAdRevenue(Source, revenue, Price::USD, adInfo.GetNetworkName());
    }
}

}  // namespace Statistics
