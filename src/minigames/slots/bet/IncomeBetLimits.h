/*
 * Declares limits based on the job income, open to subclasses that add further incomes to the
 * basis through the protected accessors.
 */
#pragma once

#include <memory>

#include "core/payments/PaymentsList.h"
#include "minigames/slots/bet/BetLimitsBase.h"

namespace SlotsIntegration {

// A month's job income without boosters, times the multiplier.
class IncomeBetLimits : public BetLimitsBase {
public:
    IncomeBetLimits(std::shared_ptr<const PaymentsSystem::PaymentsList> payments, double multiplier,
                    double stepPercents);

protected:
    ProjectUtils::BigNumber EvaluateMaxValue() const override;

    // Dereferenced without a check, so the payments given to the constructor must not be null.
    const PaymentsSystem::PaymentsList& Payments() const { return *m_Payments; }
    double Multiplier() const { return m_Multiplier; }

private:
    std::shared_ptr<const PaymentsSystem::PaymentsList> m_Payments;
    double m_Multiplier;
};

}  // namespace SlotsIntegration
