/*
 * Logs a purchase as a Firebase event through the shared EventsReporter.
 */
#include "analytics/purchases/FirebasePurchaseReporter.h"

#include <string>

namespace Statistics {

FirebasePurchaseReporter::FirebasePurchaseReporter(std::shared_ptr<EventsReporter> reporter)
    : ServiceReporter(Networks::Firebase), m_Reporter(std::move(reporter)) {}

void FirebasePurchaseReporter::LogPurchase(const NetworkList&, const Product& product) {
    // The value is the dollar price, so the currency is the USD constant: an item sold for 449 RUB
    // and priced at 4.99 dollars is logged as 4.99 USD.
    const IReporter::Parameters parameters{
        {"value", product.PriceInUSD.Value.ToDouble()},
        {"currency", std::string(Price::USD)},
        {"product_id", product.StoreID},
    };
    m_Reporter->LogEvent(Networks::Firebase, EventName, &parameters);
}

}  // namespace Statistics
