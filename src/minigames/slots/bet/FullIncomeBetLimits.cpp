#include "minigames/slots/bet/FullIncomeBetLimits.h"

#include "core/payments/IPaymentsList.h"
#include "values/Assert.h"

namespace SlotsIntegration {

using ProjectUtils::BigNumber;

FullIncomeBetLimits::FullIncomeBetLimits(std::shared_ptr<const PaymentsSystem::PaymentsList> payments,
                                         double multiplier, double stepPercents)
    : BetLimitsBase(stepPercents), m_Payments(std::move(payments)), m_Multiplier(multiplier) {
    DebugUtils::Assert::IsTrue(multiplier > 0.0);
}

BigNumber FullIncomeBetLimits::EvaluateMaxValue() const {
    return (m_Payments->GetMonthlyIncome(PaymentsSystem::PaymentsCategory::Job, false) +
            m_Payments->GetMonthlyIncome(PaymentsSystem::PaymentsCategory::Investment, false) +
            m_Payments->GetFullIncome(PaymentsSystem::PaymentsCategory::Business, false)) *
           m_Multiplier;
}

}  // namespace SlotsIntegration
