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
    // Below this a base and its product with any factor of a day fit a decimal; above it the
    // shortened amounts hide a double's last digit.
    static constexpr double ExactLimit = 1e15;

    platform::TimeSpan m_MaxDuration;
    platform::TimeSpan m_PeriodDuration;
    double m_IncomeMultiplier;
};

}  // namespace BusinessSystem
