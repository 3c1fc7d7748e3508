/*
 * Asks the given analyzers in list order, stops at the first warning, and lets the current state
 * of the balance silence it; an empty list gives false.
 */
#include "core/analyzers/ItemsActivationAnalyzer.h"

#include "values/Assert.h"

namespace GameView {

ItemsActivationAnalyzer::ItemsActivationAnalyzer(
    std::vector<std::shared_ptr<IItemActivationAnalyzer>> analyzers,
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> lowBalanceDetector)
    : m_Analyzers(std::move(analyzers)), m_LowBalanceDetector(std::move(lowBalanceDetector)) {
    DebugUtils::Assert::IsNotNull(m_LowBalanceDetector);
}

bool ItemsActivationAnalyzer::IsLeadToLowBalance(std::string_view itemName) const {
    for (const auto& analyzer : m_Analyzers) {
        if (analyzer->IsLeadToLowBalance(itemName)) {
            // Returns at once either way: later analyzers could not change the result.
            return !m_LowBalanceDetector->IsLowBalance();
        }
    }
    return false;
}

}  // namespace GameView
