/*
 * Computes the basis of the bet limits from the job's monthly income and a multiplier that must be
 * above zero.
 */
#include "minigames/slots/bet/IncomeBetLimits.h"

#include "core/payments/IPaymentsList.h"
#include "core/payments/PaymentsCategory.h"
#include "values/Assert.h"

namespace SlotsIntegration {

using ProjectUtils::BigNumber;

IncomeBetLimits::IncomeBetLimits(std::shared_ptr<const PaymentsSystem::PaymentsList> payments,
                                 double multiplier, double stepPercents)
    : BetLimitsBase(stepPercents), m_Payments(std::move(payments)), m_Multiplier(multiplier) {
    DebugUtils::Assert::IsTrue(multiplier > 0.0);
}

BigNumber IncomeBetLimits::EvaluateMaxValue() const {
    // Left unrounded: the base class rounds once, after the share is applied, and rounding here as
    // well could shift the result.
    return m_Payments->GetMonthlyIncome(PaymentsSystem::PaymentsCategory::Job, false) * m_Multiplier;
}

}  // namespace SlotsIntegration
