/*
 * Logs an event for a purchase when ReportedPurchasesSet returns a name for the product, if the
 * purchase's networks meet the filter.
 */
#include "analytics/purchases/FirstTimePurchaseReporter.h"

namespace Statistics {

FirstTimePurchaseReporter::FirstTimePurchaseReporter(std::shared_ptr<ReportedPurchasesSet> reportedPurchases,
                                                     std::shared_ptr<EventsReporter> reporter,
                                                     NetworksFilter networks)
    : m_ReportedPurchases(std::move(reportedPurchases)),
      m_Reporter(std::move(reporter)),
      m_Networks(std::move(networks)) {}

void FirstTimePurchaseReporter::LogPurchase(const NetworkList& networks, const Product& product) {
    if (!m_Networks.ContainsAny(networks)) {
        return;
    }
    // Asked only after the filter passes, so a filtered purchase does not touch the set. No value
    // means nothing is logged.
    if (const auto eventName = m_ReportedPurchases->Report(product.Name)) {
        m_Reporter->LogEvent(*eventName, nullptr);
    }
}

}  // namespace Statistics
