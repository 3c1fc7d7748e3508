/*
 * Logs a purchase as Amplitude revenue, from its dollar price and not the local one.
 */
#include "analytics/purchases/AmplitudePurchaseReporter.h"

namespace Statistics {

AmplitudePurchaseReporter::AmplitudePurchaseReporter(std::shared_ptr<AmplitudeService> service)
    : ServiceReporter(Networks::Amplitude), m_Service(std::move(service)) {}

void AmplitudePurchaseReporter::LogPurchase(const NetworkList&, const Product& product) {
    // Purchases that come before initialisation are dropped, not kept for later.
    if (m_Service->IsInitialized()) {
        m_Service->Client().LogRevenue(product.StoreID, 1, product.PriceInUSD.Value.ToDouble(), RevenueType);
    }
}

}  // namespace Statistics
