/*
 * Reports a purchase as an event that joins the product's data with the running totals in
 * PurchasesState, if the purchase's networks meet the filter.
 */
#include "analytics/purchases/EventsPurchaseReporter.h"

namespace Statistics {

EventsPurchaseReporter::EventsPurchaseReporter(std::shared_ptr<PurchasesState> state,
                                               std::shared_ptr<EventsReporter> reporter,
                                               NetworksFilter networks)
    : m_State(std::move(state)), m_Reporter(std::move(reporter)), m_Networks(std::move(networks)) {}

void EventsPurchaseReporter::LogPurchase(const NetworkList& networks, const Product& product) {
    if (!m_Networks.ContainsAny(networks)) {
        return;
    }
    // The totals must already include this purchase: a count of 1 sets is_first_iap, 2 sets
    // is_second_iap, and from 3 on both are false.
    const IReporter::Parameters parameters{
        {"time", m_State->LastInAppTimeStamp},
        {"product_id", product.StoreID},
        {"is_first_iap", m_State->TotalInAppsCount == 1},
        {"is_second_iap", m_State->TotalInAppsCount == 2},
        {"total_iap", m_State->TotalInAppsCount},
        {"payment_amount", product.PriceInUSD.Value},
    };
    m_Reporter->LogEvent(m_Networks, EventName, &parameters);
}

}  // namespace Statistics
