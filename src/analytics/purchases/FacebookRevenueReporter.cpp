/*
 * Sends ad revenue at once while enabled and ready, and otherwise adds it to a held sum that
 * SetEnabled sends.
 */
#include "analytics/purchases/FacebookRevenueReporter.h"

#include "analytics/routing/Product.h"

namespace Statistics {

void FacebookRevenueReporter::Report(double revenue) {
    if (m_IsEnabled && m_Service && m_Service->IsInitialized()) {
        m_Service->Client().LogPurchase(revenue, Price::USD);
    } else {
        m_Revenue += revenue;
    }
}

void FacebookRevenueReporter::SetEnabled(bool isEnabled) {
    m_IsEnabled = isEnabled;
    if (m_IsEnabled && m_Revenue > 0 && m_Service && m_Service->IsInitialized()) {
        // Amounts of 0.01 and 0.02 held back go out as one purchase of 0.03; the reset keeps the
        // next call from sending them again.
        m_Service->Client().LogPurchase(m_Revenue, Price::USD);
        m_Revenue = 0;
    }
}

}  // namespace Statistics
