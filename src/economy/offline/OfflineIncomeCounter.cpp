/*
 * Turns an absence into income: the duration is capped, cut to full periods and multiplied by a
 * share of the base income.
 */
#include "economy/offline/OfflineIncomeCounter.h"

#include <cmath>

#include "values/Assert.h"
#include "values/Decimal.h"

namespace BusinessSystem {

OfflineIncomeCounter::OfflineIncomeCounter(platform::TimeSpan maxDuration, platform::TimeSpan periodDuration,
                                           double incomeMultiplier)
    : m_MaxDuration(maxDuration), m_PeriodDuration(periodDuration), m_IncomeMultiplier(incomeMultiplier) {
    DebugUtils::Assert::IsTrue(maxDuration > platform::TimeSpan::zero() &&
                               periodDuration > platform::TimeSpan::zero() && incomeMultiplier > 0.0);
}

// With one-hour periods, a six-hour cap and a share of 0.1, an absence of 9.5 hours counts as 6
// periods, and a base of 1000 pays 600. Under one hour it pays nothing.
ProjectUtils::BigNumber OfflineIncomeCounter::EvaluateIncome(ProjectUtils::BigNumber baseIncome,
                                                             platform::TimeSpan duration) const {
    if (duration < m_PeriodDuration) {
        return ProjectUtils::BigNumber();
    }
    if (duration > m_MaxDuration) {
        duration = m_MaxDuration;
    }
    // Whole-number division: a period that has begun but not ended is dropped.
    const auto periods = duration / m_PeriodDuration;
    const double base = baseIncome.ToDouble();
    // Infinite, NaN and very large bases can't go through a decimal, so they are multiplied as
    // they are.
    if (!std::isfinite(base) || std::fabs(base) >= ExactLimit) {
        return baseIncome * (static_cast<double>(periods) * m_IncomeMultiplier);
    }
    // In decimals, the factor first: six periods of a tenth of 1000 make 600, where doubles give
    // 600.0000000000001.
    using ProjectUtils::Decimal;
    const Decimal factor = Decimal(periods) * Decimal::FromDouble(m_IncomeMultiplier);
    return ProjectUtils::BigNumber((Decimal::FromDouble(base) * factor).ToDouble());
}

}  // namespace BusinessSystem
