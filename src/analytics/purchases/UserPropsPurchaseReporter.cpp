/*
 * Sends the running totals as user properties when a purchase passes the filter. The figures come
 * from PurchasesState, not from the product, so the state must be updated first.
 */
#include "analytics/purchases/UserPropsPurchaseReporter.h"

namespace Statistics {

UserPropsPurchaseReporter::UserPropsPurchaseReporter(std::shared_ptr<PurchasesState> state,
                                                     std::shared_ptr<UserPropsReporter> reporter,
                                                     NetworksFilter networks)
    : m_State(std::move(state)), m_Reporter(std::move(reporter)), m_Networks(std::move(networks)) {}

void UserPropsPurchaseReporter::LogPurchase(const NetworkList& networks, const Product&) {
    // The purchase's networks only open the gate; the properties then go to m_Networks, which may
    // name networks the purchase did not.
    if (m_Networks.ContainsAny(networks)) {
        m_Reporter->SetUserProps(m_Networks, {{"total_money_spent", m_State->TotalCurrencySpent},
                                              {"payment_count", m_State->TotalInAppsCount},
                                              {"paying_user", true}});
    }
}

}  // namespace Statistics
