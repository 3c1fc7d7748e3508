/*
 * Logs the summed revenue as one dollar purchase; the impression count and retention day are not
 * used.
 */
#include "analytics/purchases/FacebookAccumulatedRevenueReporter.h"

#include "analytics/routing/Product.h"

namespace Statistics {

void FacebookAccumulatedRevenueReporter::Report(double revenue, std::uint32_t, std::uint32_t) {
    if (m_Service) {
        m_Service->Client().LogPurchase(revenue, Price::USD);
    }
}

}  // namespace Statistics
