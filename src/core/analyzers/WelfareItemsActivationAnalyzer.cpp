/*
 * Looks up the price of a service and asks the low-balance detector about a single payment of that
 * size, with no change to the monthly net. An absent library and an unknown name both end in false
 * before the detector is asked.
 */
#include "core/analyzers/WelfareItemsActivationAnalyzer.h"

#include <memory>
#include <string_view>

#include "core/analyzers/IWelfareServicesLibrary.h"
#include "core/payments/LowBalanceDetector.h"
#include "di/Optional.h"
#include "values/Assert.h"

namespace GameView {

using ProjectUtils::BigNumber;

WelfareItemsActivationAnalyzer::WelfareItemsActivationAnalyzer(
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> lowBalanceDetector,
    di::Optional<IWelfareServicesLibrary> library)
    : m_LowBalanceDetector(std::move(lowBalanceDetector)), m_Library(std::move(library)) {
    DebugUtils::Assert::IsNotNull(m_LowBalanceDetector);
}

bool WelfareItemsActivationAnalyzer::IsLeadToLowBalance(std::string_view itemName) const {
    if (!m_Library) {
        return false;
    }
    const auto cost = m_Library->GetCost(itemName);
    // The price is negated because it leaves the balance; 300 is passed as -300.
    return cost && m_LowBalanceDetector->IsLeadToLowBalance(-*cost, BigNumber::Zero);
}

}  // namespace GameView
