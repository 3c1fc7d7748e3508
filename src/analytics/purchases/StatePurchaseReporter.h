/*
 * Declares the purchase reporter that feeds PurchasesState. It shares that state with the
 * reporters that send the totals on, so its place in the fan-out matters.
 */
#pragma once

#include <memory>

#include "analytics/purchases/PurchasesState.h"
#include "analytics/routing/IPurchaseReporter.h"
#include "analytics/routing/UniversalReporter.h"
#include "di/Deps.h"
#include "platform/Clocks.h"

namespace Statistics {

// Adds the purchase to the saved totals, before anyone reads them.
class StatePurchaseReporter final : public IPurchaseReporter, private UniversalReporter {
public:
    using Inject = di::Deps<PurchasesState, platform::ILocalClock>;
    StatePurchaseReporter(std::shared_ptr<PurchasesState> state,
                          std::shared_ptr<platform::ILocalClock> clock);

    // Pre is -1 and lower orders go first, so reporters at Normal (0) find this purchase already
    // counted.
    int Order() const override { return ReportersOrder::Pre; }
    // The qualified name is needed: a plain GetNetworks() would call this override again without
    // end.
    const NetworkList& GetNetworks() const override { return UniversalReporter::GetNetworks(); }
    void LogPurchase(const NetworkList& networks, const Product& product) override;

private:
    std::shared_ptr<PurchasesState> m_State;
    std::shared_ptr<platform::ILocalClock> m_Clock;
};

}  // namespace Statistics
