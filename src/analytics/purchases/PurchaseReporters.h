/*
 * Splits the logging of one purchase among small reporters that share the IPurchaseReporter
 * interface. Order ranks them and GetNetworks names the networks they serve. StatePurchaseReporter
 * comes in the earlier Pre place and changes the shared PurchasesState; reporters of totals hold
 * the same kind of state and read it at Normal. The service reporters take their order and
 * networks from ServiceReporter instead, and differ in the price they pass on: US dollars or the
 * store's own currency.
 */
#pragma once

#include <memory>
#include <string_view>

#include "analytics/purchases/PurchasesState.h"
#include "analytics/purchases/ReportedPurchasesSet.h"
#include "analytics/routing/EventsReporter.h"
#include "analytics/routing/IPurchaseReporter.h"
#include "analytics/routing/NetworksFilter.h"
#include "analytics/routing/UserPropsReporter.h"
#include "analytics/services/AdjustService.h"
#include "analytics/services/AmplitudeService.h"
#include "analytics/services/FacebookService.h"
#include "analytics/services/ServiceReporter.h"
#include "di/Deps.h"
#include "platform/Clocks.h"

namespace Statistics {

// The universal purchase reporters serve every network.
class UniversalPurchaseReporter : public IPurchaseReporter {
public:
    // A subclass that reads PurchasesState has to stay later than Pre, or it would send totals
    // without the current purchase.
    int Order() const override { return ReportersOrder::Normal; }
    // The list is returned by reference, so it has to be a member that outlives the call.
    const NetworkList& GetNetworks() const override { return m_NoNetworks; }

private:
    // Stays empty: it is private and nothing here fills it. An empty list stands for no
    // restriction.
    NetworkList m_NoNetworks;
};

// Adds the purchase to the saved totals, before anyone reads them.
class StatePurchaseReporter final : public UniversalPurchaseReporter {
public:
    using Inject = di::Deps<PurchasesState, platform::ILocalClock>;
    StatePurchaseReporter(std::shared_ptr<PurchasesState> state, std::shared_ptr<platform::ILocalClock> clock);

    // Pre makes the place in the reporters' list irrelevant: even when listed after other
    // reporters, this one counts the purchase first, so a player's first purchase is sent as
    // payment_count 1 and not 0.
    int Order() const override { return ReportersOrder::Pre; }
    void LogPurchase(const NetworkList& networks, const Product& product) override;

private:
    std::shared_ptr<PurchasesState> m_State;
    // Gives the time stored as the last purchase's time stamp.
    std::shared_ptr<platform::ILocalClock> m_Clock;
};

// "total_money_spent", "payment_count" and "paying_user".
class UserPropsPurchaseReporter final : public UniversalPurchaseReporter {
public:
    UserPropsPurchaseReporter(std::shared_ptr<PurchasesState> state, std::shared_ptr<UserPropsReporter> reporter,
                              NetworksFilter networks);

    // Sends the totals as they stand after this purchase: one of 4.99 dollars on a fresh state
    // gives 4.99, 1 and true.
    void LogPurchase(const NetworkList& networks, const Product& product) override;

private:
    std::shared_ptr<PurchasesState> m_State;
    std::shared_ptr<UserPropsReporter> m_Reporter;
    // Limits where the properties go. It is separate from GetNetworks, which stays open to every
    // network.
    NetworksFilter m_Networks;
};

// The event of a store item's first purchase (as "money3"), once per player.
class FirstTimePurchaseReporter final : public UniversalPurchaseReporter {
public:
    FirstTimePurchaseReporter(std::shared_ptr<ReportedPurchasesSet> reportedPurchases,
                              std::shared_ptr<EventsReporter> reporter, NetworksFilter networks);

    // Relies on ReportedPurchasesSet::Report, which both answers and marks: with Coins3 mapped to
    // money3, the first purchase gets the name and the second gets nothing.
    void LogPurchase(const NetworkList& networks, const Product& product) override;

private:
    std::shared_ptr<ReportedPurchasesSet> m_ReportedPurchases;
    std::shared_ptr<EventsReporter> m_Reporter;
    // Checked before the item is looked up, so a refused purchase does not use up the item's only
    // report.
    NetworksFilter m_Networks;
};

// A "purchase" event with the totals (not bound).
class EventsPurchaseReporter final : public UniversalPurchaseReporter {
public:
    static constexpr std::string_view EventName = "purchase";

    EventsPurchaseReporter(std::shared_ptr<PurchasesState> state, std::shared_ptr<EventsReporter> reporter,
                           NetworksFilter networks);

    void LogPurchase(const NetworkList& networks, const Product& product) override;

private:
    std::shared_ptr<PurchasesState> m_State;
    std::shared_ptr<EventsReporter> m_Reporter;
    NetworksFilter m_Networks;
};

// A revenue entry of the product-analytics service, in US dollars.
class AmplitudePurchaseReporter final : public IPurchaseReporter, private ServiceReporter {
public:
    static constexpr std::string_view RevenueType = "InApp";

    using Inject = di::Deps<AmplitudeService>;
    explicit AmplitudePurchaseReporter(std::shared_ptr<AmplitudeService> service);

    // ServiceReporter is a private base, so callers holding an IPurchaseReporter reach its order
    // and networks only through these two forwards.
    int Order() const override { return ServiceReporter::Order(); }
    const NetworkList& GetNetworks() const override { return ServiceReporter::GetNetworks(); }
    // Uses the dollar price even when the store charged another currency: an item sold for 4.99
    // EUR and worth 5.49 USD is logged as 5.49 USD.
    void LogPurchase(const NetworkList& networks, const Product& product) override;

private:
    std::shared_ptr<AmplitudeService> m_Service;
};

// The mobile analytics "purchase" event, in US dollars.
class FirebasePurchaseReporter final : public IPurchaseReporter, private ServiceReporter {
public:
    static constexpr std::string_view EventName = "purchase";

    using Inject = di::Deps<EventsReporter>;
    explicit FirebasePurchaseReporter(std::shared_ptr<EventsReporter> reporter);

    int Order() const override { return ServiceReporter::Order(); }
    const NetworkList& GetNetworks() const override { return ServiceReporter::GetNetworks(); }
    void LogPurchase(const NetworkList& networks, const Product& product) override;

private:
    // The event goes through the shared events fan-out and not straight to the service, so the
    // fan-out's own network filter applies too.
    std::shared_ptr<EventsReporter> m_Reporter;
};

// The attribution service's purchase event, in the store's currency.
class AdjustPurchaseReporter final : public IPurchaseReporter, private ServiceReporter {
public:
    AdjustPurchaseReporter(std::shared_ptr<AdjustService> adjustService, std::string purchaseToken);

    int Order() const override { return ServiceReporter::Order(); }
    const NetworkList& GetNetworks() const override { return ServiceReporter::GetNetworks(); }
    // Passes the price the player paid: 4.99 EUR stays 4.99 EUR, while the saved totals count its
    // dollar value.
    void LogPurchase(const NetworkList& networks, const Product& product) override;

private:
    std::shared_ptr<AdjustService> m_AdjustService;
    std::string m_PurchaseToken;
};

// A purchase of the social network's app events (not bound).
class FacebookPurchaseReporter final : public IPurchaseReporter, private ServiceReporter {
public:
    using Inject = di::Deps<FacebookService>;
    explicit FacebookPurchaseReporter(std::shared_ptr<FacebookService> service);

    int Order() const override { return ServiceReporter::Order(); }
    const NetworkList& GetNetworks() const override { return ServiceReporter::GetNetworks(); }
    void LogPurchase(const NetworkList& networks, const Product& product) override;

private:
    std::shared_ptr<FacebookService> m_Service;
};

}  // namespace Statistics
