#pragma once

#include <memory>

#include "core/payments/PaymentsList.h"
#include "minigames/slots/bet/BetLimitsBase.h"

namespace SlotsIntegration {

// A month's income of the job, the investments and the businesses without boosters, times the
// multiplier. Not part of the game's composition.
class FullIncomeBetLimits final : public BetLimitsBase {
public:
    FullIncomeBetLimits(std::shared_ptr<const PaymentsSystem::PaymentsList> payments, double multiplier,
                        double stepPercents);

protected:
    ProjectUtils::BigNumber EvaluateMaxValue() const override;

private:
    std::shared_ptr<const PaymentsSystem::PaymentsList> m_Payments;
    double m_Multiplier;
};

}  // namespace SlotsIntegration
