/*
 * Turns a purchase into one attribution event with the configured token, the store id and the
 * local price.
 */
#include "analytics/purchases/AdjustPurchaseReporter.h"

#include <string>

namespace Statistics {

AdjustPurchaseReporter::AdjustPurchaseReporter(std::shared_ptr<AdjustService> adjustService,
                                               std::string purchaseToken)
    : ServiceReporter(Networks::Adjust),
      m_AdjustService(std::move(adjustService)),
      m_PurchaseToken(std::move(purchaseToken)) {}

void AdjustPurchaseReporter::LogPurchase(const NetworkList&, const Product& product) {
    // A purchase that comes before the service is ready is dropped here, not queued.
    if (!m_AdjustService->IsInitialized()) {
        return;
    }
    platform::IAttribution::Event event;
    event.Token = m_PurchaseToken;
    event.ProductId = product.StoreID;
    // Amount and currency come from the same Price, so 449 RUB goes out as 449 with "RUB".
    event.Revenue = platform::IAttribution::Money{product.Price.Value.ToDouble(), product.Price.Currency};
    m_AdjustService->Client().TrackEvent(event);
}

}  // namespace Statistics
