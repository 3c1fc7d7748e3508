/*
 * A purchase reporter that is not tied to one service: the filter it is given decides which
 * purchases it handles and where the event goes.
 */
#pragma once

#include <memory>
#include <string_view>

#include "analytics/purchases/PurchasesState.h"
#include "analytics/routing/IPurchaseReporter.h"
#include "analytics/routing/UniversalReporter.h"
#include "analytics/routing/EventsReporter.h"
#include "analytics/routing/NetworksFilter.h"

namespace Statistics {

// A "purchase" event with the totals (not bound).
class EventsPurchaseReporter final : public IPurchaseReporter, private UniversalReporter {
public:
    static constexpr std::string_view EventName = "purchase";

    EventsPurchaseReporter(std::shared_ptr<PurchasesState> state, std::shared_ptr<EventsReporter> reporter,
                           NetworksFilter networks);

    // UniversalReporter is a private base, so its order and network list are exposed through these
    // forwards.
    int Order() const override { return UniversalReporter::Order(); }
    const NetworkList& GetNetworks() const override { return UniversalReporter::GetNetworks(); }
    void LogPurchase(const NetworkList& networks, const Product& product) override;

private:
    // Only read here. Another reporter has to register the purchase first.
    std::shared_ptr<PurchasesState> m_State;
    std::shared_ptr<EventsReporter> m_Reporter;
    // Used twice: matched against the purchase's networks, then passed on as the event's targets.
    NetworksFilter m_Networks;
};

}  // namespace Statistics
