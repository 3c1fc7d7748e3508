/*
 * Holds the injected balance and dispatcher, and reads the balance afresh on each GetValue call,
 * so no stored amount can go stale.
 */
#include "ui/balances/BalanceProviderBehaviour.h"

#include <utility>

namespace GameView {

void BalanceProviderBehaviour::Init(di::Optional<GameCore::Balance> balance,
                                    std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher) {
    m_Balance = std::move(balance);
    m_Dispatcher = std::move(dispatcher);
}

ProjectUtils::BigNumber BalanceProviderBehaviour::GetValue() {
    return m_Balance ? m_Balance->Value() : ProjectUtils::BigNumber();
}

}  // namespace GameView
