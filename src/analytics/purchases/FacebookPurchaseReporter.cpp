/*
 * Logs a purchase in Facebook app events with the local price and its own currency.
 */
#include "analytics/purchases/FacebookPurchaseReporter.h"

namespace Statistics {

FacebookPurchaseReporter::FacebookPurchaseReporter(std::shared_ptr<FacebookService> service)
    : ServiceReporter(Networks::Facebook), m_Service(std::move(service)) {}

void FacebookPurchaseReporter::LogPurchase(const NetworkList&, const Product& product) {
    // Before initialisation the purchase is dropped, not held back.
    if (m_Service->IsInitialized()) {
        m_Service->Client().LogPurchase(product.Price.Value.ToDouble(), product.Price.Currency);
    }
}

}  // namespace Statistics
