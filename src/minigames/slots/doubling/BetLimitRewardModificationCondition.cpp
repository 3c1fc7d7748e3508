/*
 * Stores the two bet multiples and asserts that the lower one is not negative and is below the
 * upper.
 */
#include "minigames/slots/doubling/BetLimitRewardModificationCondition.h"

#include "values/Assert.h"

namespace SlotsIntegration {

BetLimitRewardModificationCondition::BetLimitRewardModificationCondition(double minLimit, double maxLimit)
    : m_MinLimit(minLimit), m_MaxLimit(maxLimit) {
    DebugUtils::Assert::IsTrue(minLimit >= 0.0 && minLimit < maxLimit);
}

}  // namespace SlotsIntegration
