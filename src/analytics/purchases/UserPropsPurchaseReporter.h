/*
 * Declares the reporter that republishes purchase totals as user properties. It only reads
 * PurchasesState and relies on an earlier reporter in the same fan-out to update it.
 */
#pragma once

#include <memory>

#include "analytics/purchases/PurchasesState.h"
#include "analytics/routing/IPurchaseReporter.h"
#include "analytics/routing/UniversalReporter.h"
#include "analytics/routing/NetworksFilter.h"
#include "analytics/routing/UserPropsReporter.h"

namespace Statistics {

// "total_money_spent", "payment_count" and "paying_user".
class UserPropsPurchaseReporter final : public IPurchaseReporter, private UniversalReporter {
public:
    UserPropsPurchaseReporter(std::shared_ptr<PurchasesState> state,
                              std::shared_ptr<UserPropsReporter> reporter, NetworksFilter networks);

    // Must stay above ReportersOrder::Pre, where the state is updated, or the totals sent could
    // miss the current purchase.
    int Order() const override { return UniversalReporter::Order(); }
    const NetworkList& GetNetworks() const override { return UniversalReporter::GetNetworks(); }
    void LogPurchase(const NetworkList& networks, const Product& product) override;

private:
    std::shared_ptr<PurchasesState> m_State;
    std::shared_ptr<UserPropsReporter> m_Reporter;
    // Used both to test a purchase's networks and to address the properties.
    NetworksFilter m_Networks;
};

}  // namespace Statistics
