/*
 * Carries out what follows a purchase: one reporter updates the totals in PurchasesState, and the
 * others send events, revenue entries or user properties. Those that read the totals depend on the
 * state reporter having run first on the same state. Reporters with a NetworksFilter skip
 * purchases whose networks do not meet it, while those tied to one service ignore that list.
 */
#include "analytics/purchases/PurchaseReporters.h"

#include <stdexcept>
#include <string>

namespace Statistics {

StatePurchaseReporter::StatePurchaseReporter(std::shared_ptr<PurchasesState> state,
                                             std::shared_ptr<platform::ILocalClock> clock)
    : m_State(std::move(state)), m_Clock(std::move(clock)) {
    // Tests the members, because the parameters have already been moved from.
    if (!m_State || !m_Clock) {
        throw std::invalid_argument("StatePurchaseReporter: the state and the clock are required");
    }
}

void StatePurchaseReporter::LogPurchase(const NetworkList&, const Product& product) {
    // Records the purchase with the current Unix time in seconds. Reporters that send the totals
    // must run after this, or their numbers would leave this purchase out.
    m_State->RegisterInApp(product, m_Clock->UnixSeconds());
}

UserPropsPurchaseReporter::UserPropsPurchaseReporter(std::shared_ptr<PurchasesState> state,
                                                     std::shared_ptr<UserPropsReporter> reporter,
                                                     NetworksFilter networks)
    : m_State(std::move(state)), m_Reporter(std::move(reporter)), m_Networks(std::move(networks)) {}

// The product is not used: the properties come from the running totals, so a repeated call sends
// the same values until the state changes.
void UserPropsPurchaseReporter::LogPurchase(const NetworkList& networks, const Product&) {
    if (m_Networks.ContainsAny(networks)) {
        // Goes to all the networks of the filter, not just those named in the call.
        m_Reporter->SetUserProps(m_Networks, {{"total_money_spent", m_State->TotalCurrencySpent},
                                              {"payment_count", m_State->TotalInAppsCount},
                                              {"paying_user", true}});
    }
}

FirstTimePurchaseReporter::FirstTimePurchaseReporter(std::shared_ptr<ReportedPurchasesSet> reportedPurchases,
                                                     std::shared_ptr<EventsReporter> reporter,
                                                     NetworksFilter networks)
    : m_ReportedPurchases(std::move(reportedPurchases)), m_Reporter(std::move(reporter)), m_Networks(std::move(networks)) {}

void FirstTimePurchaseReporter::LogPurchase(const NetworkList& networks, const Product& product) {
    // Checked before the set is asked, so a filtered purchase leaves the set untouched.
    if (!m_Networks.ContainsAny(networks)) {
        return;
    }
    // The set is keyed by the product's name, not its store id, and gives no value when no event
    // is due.
    if (const auto eventName = m_ReportedPurchases->Report(product.Name)) {
        m_Reporter->LogEvent(*eventName, nullptr);
    }
}

EventsPurchaseReporter::EventsPurchaseReporter(std::shared_ptr<PurchasesState> state,
                                               std::shared_ptr<EventsReporter> reporter, NetworksFilter networks)
    : m_State(std::move(state)), m_Reporter(std::move(reporter)), m_Networks(std::move(networks)) {}

void EventsPurchaseReporter::LogPurchase(const NetworkList& networks, const Product& product) {
    if (!m_Networks.ContainsAny(networks)) {
        return;
    }
    // The flags compare the total with this purchase already counted: 1 sets is_first_iap, 2 sets
    // is_second_iap, and a third purchase sets neither.
    const IReporter::Parameters parameters{
        {"time", m_State->LastInAppTimeStamp},
        {"product_id", product.StoreID},
        {"is_first_iap", m_State->TotalInAppsCount == 1},
        {"is_second_iap", m_State->TotalInAppsCount == 2},
        {"total_iap", m_State->TotalInAppsCount},
        {"payment_amount", product.PriceInUSD.Value},
    };
    // One match lets the purchase through, and the event then goes to the whole filter.
    m_Reporter->LogEvent(m_Networks, EventName, &parameters);
}

AmplitudePurchaseReporter::AmplitudePurchaseReporter(std::shared_ptr<AmplitudeService> service)
    : ServiceReporter(Networks::Amplitude), m_Service(std::move(service)) {}

void AmplitudePurchaseReporter::LogPurchase(const NetworkList&, const Product& product) {
    // No queue stands behind this check, so a purchase made before initialisation is not logged
    // later.
    if (m_Service->IsInitialized()) {
        m_Service->Client().LogRevenue(product.StoreID, 1, product.PriceInUSD.Value.ToDouble(), RevenueType);
    }
}

FirebasePurchaseReporter::FirebasePurchaseReporter(std::shared_ptr<EventsReporter> reporter)
    : ServiceReporter(Networks::Firebase), m_Reporter(std::move(reporter)) {}

void FirebasePurchaseReporter::LogPurchase(const NetworkList&, const Product& product) {
    // Value and currency must stay a pair: the dollar price goes with the USD constant, never with
    // the local currency of product.Price.
    const IReporter::Parameters parameters{
        {"value", product.PriceInUSD.Value.ToDouble()},
        {"currency", std::string(Price::USD)},
        {"product_id", product.StoreID},
    };
    // No readiness check is made here, unlike in the reporters that call a service client
    // directly.
    m_Reporter->LogEvent(Networks::Firebase, EventName, &parameters);
}

AdjustPurchaseReporter::AdjustPurchaseReporter(std::shared_ptr<AdjustService> adjustService, std::string purchaseToken)
    : ServiceReporter(Networks::Adjust), m_AdjustService(std::move(adjustService)), m_PurchaseToken(std::move(purchaseToken)) {}

void AdjustPurchaseReporter::LogPurchase(const NetworkList&, const Product& product) {
    // An event is built only for a ready service; otherwise the purchase is dropped.
    if (!m_AdjustService->IsInitialized()) {
        return;
    }
    platform::IAttribution::Event event;
    event.Token = m_PurchaseToken;
    event.ProductId = product.StoreID;
    // The local price with its own currency, where the Amplitude and Firebase reporters use the
    // dollar price.
    event.Revenue = platform::IAttribution::Money{product.Price.Value.ToDouble(), product.Price.Currency};
    m_AdjustService->Client().TrackEvent(event);
}

FacebookPurchaseReporter::FacebookPurchaseReporter(std::shared_ptr<FacebookService> service)
    : ServiceReporter(Networks::Facebook), m_Service(std::move(service)) {}

void FacebookPurchaseReporter::LogPurchase(const NetworkList&, const Product& product) {
    if (m_Service->IsInitialized()) {
        // Also the local pair: an item at 449 RUB is logged as 449 with "RUB", not as its dollar
        // price.
        m_Service->Client().LogPurchase(product.Price.Value.ToDouble(), product.Price.Currency);
    }
}

}  // namespace Statistics
