#include "economy/offline/OfflineIncomeCounter.h"

#include "values/Assert.h"

namespace BusinessSystem {

OfflineIncomeCounter::OfflineIncomeCounter(platform::TimeSpan maxDuration, platform::TimeSpan periodDuration,
                                           double incomeMultiplier)
    : m_MaxDuration(maxDuration), m_PeriodDuration(periodDuration), m_IncomeMultiplier(incomeMultiplier) {
    DebugUtils::Assert::IsTrue(maxDuration > platform::TimeSpan::zero() &&
                               periodDuration > platform::TimeSpan::zero() && incomeMultiplier > 0.0);
}

ProjectUtils::BigNumber OfflineIncomeCounter::EvaluateIncome(ProjectUtils::BigNumber baseIncome,
                                                             platform::TimeSpan duration) const {
    if (duration < m_PeriodDuration) {
        return ProjectUtils::BigNumber();
    }
    if (duration > m_MaxDuration) {
        duration = m_MaxDuration;
    }
    const auto periods = duration / m_PeriodDuration;
    return baseIncome * (static_cast<double>(periods) * m_IncomeMultiplier);
}

}  // namespace BusinessSystem
