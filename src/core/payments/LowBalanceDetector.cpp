/*
 * Weighs the coins against what a negative net monthly income takes over a number of months. When
 * the projected income is not negative, the answer is no danger, however few the coins. The checks
 * for a planned change make the same comparison with the change added in, and nothing here alters
 * the balance.
 */
#include "core/payments/LowBalanceDetector.h"

#include <cmath>

#include "values/Assert.h"

namespace PaymentsSystem {

using ProjectUtils::BigNumber;

LowBalanceDetector::LowBalanceDetector(std::shared_ptr<const PaymentsList> payments,
                                       std::shared_ptr<const GameCore::IBalance> balance,
                                       std::uint32_t periodsCount)
    : m_Payments(std::move(payments)), m_Balance(std::move(balance)), m_PeriodsCount(periodsCount) {
    DebugUtils::Assert::IsNotNull(m_Payments);
    DebugUtils::Assert::IsNotNull(m_Balance);
    DebugUtils::Assert::IsTrue(periodsCount != 0);
}

bool LowBalanceDetector::IsLowBalance(std::uint32_t periodsCount) const {
    const BigNumber net = m_Payments->GetTotalMonthlyIncome(true);
    if (net >= 0.0) {
        return false;
    }
    // Running out exactly counts as low: at a net of -50 over 3 months, 150 coins are low and 151
    // are not.
    return -net * static_cast<double>(periodsCount) >= m_Balance->Value();
}

std::uint32_t LowBalanceDetector::GetPeriodsCountBeforeLost() const {
    const BigNumber net = m_Payments->GetTotalMonthlyIncome(true);
    if (net >= 0.0) {
        return Never;
    }
    // A month begun counts as a whole one: 120 coins at a net of -50 give 2.4, so 3.
    const double months = std::ceil((m_Balance->Value() / -net).ToDouble());
    // Written as a negation so that NaN, which fails every comparison, ends here together with
    // negative results.
    if (!(months >= 0.0)) {
        return 0;
    }
    // Capped first, because converting a double beyond the range of the integer type is undefined
    // behaviour.
    return months >= static_cast<double>(Never) ? Never : static_cast<std::uint32_t>(months);
}

bool LowBalanceDetector::IsLeadToLowBalance(BigNumber balanceChange, BigNumber paymentsPerMonthChange) const {
    const BigNumber net = m_Payments->GetTotalMonthlyIncome(true) + paymentsPerMonthChange;
    if (net >= 0.0) {
        return false;
    }
    return -net * static_cast<double>(m_PeriodsCount) >= m_Balance->Value() + balanceChange;
}

bool LowBalanceDetector::IsLeadToLowBalance(BigNumber balanceChange, BigNumber paymentsPerMonthChange,
                                            std::uint32_t periodsCount) const {
    // A change that lasts at least as long as the detector's own span covers all of it, so it is
    // treated as permanent.
    if (periodsCount >= m_PeriodsCount) {
        return IsLeadToLowBalance(balanceChange, paymentsPerMonthChange);
    }
    // The present income runs over the full span, the change only over its own months: -50 for 3
    // months and -20 for 1 month make -170.
    const BigNumber total = m_Payments->GetTotalMonthlyIncome(true) * static_cast<double>(m_PeriodsCount) +
                            paymentsPerMonthChange * static_cast<double>(periodsCount);
    if (total >= 0.0) {
        return false;
    }
    return -total >= m_Balance->Value() + balanceChange;
}

}  // namespace PaymentsSystem
