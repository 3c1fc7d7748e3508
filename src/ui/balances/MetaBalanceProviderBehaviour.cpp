/*
 * Keeps the injected stars balance and dispatcher, and reads the balance anew on each request;
 * without one the answer is 0.
 */
#include "ui/balances/MetaBalanceProviderBehaviour.h"

#include <utility>

namespace GameView {

void MetaBalanceProviderBehaviour::Init(di::Optional<MetaIntegration::IStarsBalance> balance,
                                        std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher) {
    m_Balance = std::move(balance);
    m_Dispatcher = std::move(dispatcher);
}

std::uint32_t MetaBalanceProviderBehaviour::GetValue() {
    return m_Balance ? m_Balance->Value() : 0u;
}

}  // namespace GameView
