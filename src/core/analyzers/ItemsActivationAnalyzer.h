#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/analyzers/IItemActivationAnalyzer.h"
#include "core/payments/LowBalanceDetector.h"
#include "di/Deps.h"

namespace GameView {

// The question the screens ask before an item is taken: true when one of the kinds judges the
// item to lead to a low balance, and the balance is not low already (no warning on top of one).
class ItemsActivationAnalyzer final : public IItemActivationAnalyzer {
public:
    using Inject =
        di::Deps<std::vector<std::shared_ptr<IItemActivationAnalyzer>>, PaymentsSystem::LowBalanceDetector>;

    ItemsActivationAnalyzer(std::vector<std::shared_ptr<IItemActivationAnalyzer>> analyzers,
                            std::shared_ptr<const PaymentsSystem::LowBalanceDetector> lowBalanceDetector);

    bool IsLeadToLowBalance(std::string_view itemName) const override;

private:
    std::vector<std::shared_ptr<IItemActivationAnalyzer>> m_Analyzers;
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> m_LowBalanceDetector;
};

}  // namespace GameView
