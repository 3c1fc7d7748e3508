/*
 * A purchase reporter that leaves the choice of event to ReportedPurchasesSet and uses its filter
 * only to pick purchases.
 */
#pragma once

#include <memory>

#include "analytics/purchases/ReportedPurchasesSet.h"
#include "analytics/routing/IPurchaseReporter.h"
#include "analytics/routing/UniversalReporter.h"
#include "analytics/routing/EventsReporter.h"
#include "analytics/routing/NetworksFilter.h"

namespace Statistics {

// The event of a store item's first purchase (as "money3"), once per player.
class FirstTimePurchaseReporter final : public IPurchaseReporter, private UniversalReporter {
public:
    FirstTimePurchaseReporter(std::shared_ptr<ReportedPurchasesSet> reportedPurchases,
                              std::shared_ptr<EventsReporter> reporter, NetworksFilter networks);

    // UniversalReporter is a private base, so its order and network list are exposed through these
    // forwards.
    int Order() const override { return UniversalReporter::Order(); }
    const NetworkList& GetNetworks() const override { return UniversalReporter::GetNetworks(); }
    void LogPurchase(const NetworkList& networks, const Product& product) override;

private:
    // Decides by product name whether an event is due, and under which name.
    std::shared_ptr<ReportedPurchasesSet> m_ReportedPurchases;
    std::shared_ptr<EventsReporter> m_Reporter;
    // Matched against the purchase's networks, but not passed to the reporter with the event.
    NetworksFilter m_Networks;
};

}  // namespace Statistics
