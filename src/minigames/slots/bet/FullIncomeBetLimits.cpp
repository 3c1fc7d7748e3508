/*
 * Widens the job income basis by the monthly investment income and the business income.
 */
#include "minigames/slots/bet/FullIncomeBetLimits.h"

#include "core/payments/IPaymentsList.h"
#include "core/payments/PaymentsCategory.h"

namespace SlotsIntegration {

ProjectUtils::BigNumber FullIncomeBetLimits::EvaluateMaxValue() const {
    using PaymentsSystem::PaymentsCategory;
    // The parent's part is already multiplied, so the multiplier is applied here only to the two
    // added incomes.
    return IncomeBetLimits::EvaluateMaxValue() +
           (Payments().GetMonthlyIncome(PaymentsCategory::Investment, false) +
            Payments().GetFullIncome(PaymentsCategory::Business, false)) *
               Multiplier();
}

}  // namespace SlotsIntegration
