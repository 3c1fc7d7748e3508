/*
 * Lets the doubling offer through when the injected detector reports a low balance.
 */
#pragma once

#include <memory>

#include "di/Deps.h"

#include "core/payments/LowBalanceDetector.h"
#include "di/Required.h"
#include "minigames/slots/doubling/IRewardModificationCondition.h"

namespace SlotsIntegration {

// Only while the coins would run out within the detector's months.
class LowBalanceRewardModificationCondition final : public IRewardModificationCondition {
public:
    using Inject = di::Deps<PaymentsSystem::LowBalanceDetector>;
    explicit LowBalanceRewardModificationCondition(
        di::Required<const PaymentsSystem::LowBalanceDetector> lowBalanceDetector)
        : m_LowBalanceDetector(std::move(lowBalanceDetector)) {}

    // Neither the bet nor the win is looked at. The detector is asked anew at each call and
    // nothing is kept here, so the answer can change between two wins.
    bool IsModificationAvailable(ProjectUtils::BigNumber, const SlotsView::CoinsReward&) const override {
        return m_LowBalanceDetector->IsLowBalance();
    }

private:
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> m_LowBalanceDetector;
};

}  // namespace SlotsIntegration
