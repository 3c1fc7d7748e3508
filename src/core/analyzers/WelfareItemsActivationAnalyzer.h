/*
 * Declares the analyzer for services paid in one sum, which joins a required low-balance detector
 * with a price library that may be absent.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/analyzers/IItemActivationAnalyzer.h"
#include "core/analyzers/IWelfareServicesLibrary.h"
#include "core/payments/LowBalanceDetector.h"
#include "di/Deps.h"
#include "di/Optional.h"

namespace GameView {

// A welfare service is paid once. Without the welfare services feature nothing is known.
class WelfareItemsActivationAnalyzer final : public IItemActivationAnalyzer {
public:
    using Inject = di::Deps<PaymentsSystem::LowBalanceDetector, di::Optional<IWelfareServicesLibrary>>;

    // The detector must not be null, which the constructor asserts; an empty library is accepted.
    WelfareItemsActivationAnalyzer(
        std::shared_ptr<const PaymentsSystem::LowBalanceDetector> lowBalanceDetector,
        di::Optional<IWelfareServicesLibrary> library);

    bool IsLeadToLowBalance(std::string_view itemName) const override;

private:
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> m_LowBalanceDetector;
    // May be empty for the whole life of the object, so test it before each use.
    di::Optional<IWelfareServicesLibrary> m_Library;
};

}  // namespace GameView
