/*
 * Works out a monthly loss in two steps: the age picks a period, and the companion value picks a
 * point between that period's minimum and maximum. Both are read at each call, so a change shows
 * in the next result.
 */
#include "core/welfare/WelfareDecay.h"

#include <algorithm>

#include "values/Assert.h"

namespace GameCore {

WelfareDecay::WelfareDecay(WelfareType type, std::shared_ptr<LifeTime> lifeTime,
                           std::shared_ptr<Welfare> dependentValue, const std::vector<Period>& periods,
                           double criticalValue)
    : m_Type(type),
      m_LifeTime(std::move(lifeTime)),
      m_DependentValue(std::move(dependentValue)),
      m_CriticalValue(criticalValue) {
    DebugUtils::Assert::IsNotNull(m_LifeTime);
    DebugUtils::Assert::IsNotNull(m_DependentValue);
    DebugUtils::Assert::IsTrue(criticalValue > 0.0 && criticalValue <= 1.0);
    DebugUtils::Assert::IsFalse(periods.empty());
    for (const Period& period : periods) {
        m_Periods.Add(period.StartAge, period);
    }
}

double WelfareDecay::GetValue(const Period& period) const {
    const double d = m_DependentValue->Value();
    // The share runs from 0 at the critical level to 1 at an empty companion. With a critical
    // value of 0.8 and a companion at 40, it is (0.8 - 0.4) / 0.8 = 0.5, so limits 1 and 3 give
    // -2. The clamp keeps a companion above 80 from pushing the loss under its minimum.
    const double k = std::clamp((m_CriticalValue - d / Welfare::MaxValue) / m_CriticalValue, 0.0, 1.0);
    return -period.GetValue(k);
}

double WelfareDecay::GetPerMonthValue() const {
    return GetValue(GetCurrentPeriod(m_LifeTime->Age()));
}

}  // namespace GameCore
