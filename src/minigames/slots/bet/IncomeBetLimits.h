#pragma once

#include <memory>

#include "core/payments/PaymentsList.h"
#include "minigames/slots/bet/BetLimitsBase.h"

namespace SlotsIntegration {

// A month's job income without boosters, times the multiplier.
class IncomeBetLimits final : public BetLimitsBase {
public:
    IncomeBetLimits(std::shared_ptr<const PaymentsSystem::PaymentsList> payments, double multiplier,
                    double stepPercents);

protected:
    ProjectUtils::BigNumber EvaluateMaxValue() const override;

private:
    std::shared_ptr<const PaymentsSystem::PaymentsList> m_Payments;
    double m_Multiplier;
};

}  // namespace SlotsIntegration
