/*
 * Records each purchase in the shared PurchasesState with the clock's current time in seconds.
 */
#include "analytics/purchases/StatePurchaseReporter.h"

#include <stdexcept>

namespace Statistics {

StatePurchaseReporter::StatePurchaseReporter(std::shared_ptr<PurchasesState> state,
                                             std::shared_ptr<platform::ILocalClock> clock)
    : m_State(std::move(state)), m_Clock(std::move(clock)) {
    // Tests the members, not the parameters, which std::move has already emptied.
    if (!m_State || !m_Clock) {
        throw std::invalid_argument("StatePurchaseReporter: the state and the clock are required");
    }
}

// The networks are ignored: a purchase counts towards the totals wherever it is reported.
void StatePurchaseReporter::LogPurchase(const NetworkList&, const Product& product) {
    m_State->RegisterInApp(product, m_Clock->UnixSeconds());
}

}  // namespace Statistics
