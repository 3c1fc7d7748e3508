#pragma once

#include "platform/culture/Culture.h"
#include "values/BigNumber.h"

namespace BusinessSystem {

// What an absence pays: a share of one run per full period, up to a longest absence.
class OfflineIncomeCounter {
public:
    // Each must be above zero.
    OfflineIncomeCounter(platform::TimeSpan maxDuration, platform::TimeSpan periodDuration,
                         double incomeMultiplier);

    platform::TimeSpan GetMinDuration() const { return m_PeriodDuration; }
    ProjectUtils::BigNumber EvaluateIncome(ProjectUtils::BigNumber baseIncome,
                                           platform::TimeSpan duration) const;

private:
    platform::TimeSpan m_MaxDuration;
    platform::TimeSpan m_PeriodDuration;
    double m_IncomeMultiplier;
};

}  // namespace BusinessSystem
