/*
 * Stores two coin limits and asserts that the lower is not negative and the upper strictly above
 * it, since equal or swapped limits would let no win through.
 */
#include "minigames/slots/doubling/FixedLimitRewardModificationCondition.h"

#include "values/Assert.h"

namespace SlotsIntegration {

FixedLimitRewardModificationCondition::FixedLimitRewardModificationCondition(ProjectUtils::BigNumber minLimit,
                                                                             ProjectUtils::BigNumber maxLimit)
    : m_MinLimit(minLimit), m_MaxLimit(maxLimit) {
    DebugUtils::Assert::IsTrue(minLimit >= ProjectUtils::BigNumber::Zero);
    DebugUtils::Assert::IsTrue(maxLimit > minLimit);
}

}  // namespace SlotsIntegration
