/*
 * Derives the bet limits from one basis, supplied by a subclass, and shares that are checked once
 * at construction.
 */
#include "minigames/slots/bet/BetLimitsBase.h"

#include "values/Assert.h"

namespace SlotsIntegration {

using ProjectUtils::BigNumber;

// With a single share the checks below come down to 0 < share < 1.
BetLimitsBase::BetLimitsBase(double stepPercents) : BetLimitsBase(stepPercents, stepPercents, stepPercents) {}

BetLimitsBase::BetLimitsBase(double minValuePercents, double startValuePercents, double stepPercents)
    : m_MinValuePercents(minValuePercents),
      m_StartValuePercents(startValuePercents),
      m_StepPercents(stepPercents) {
    DebugUtils::Assert::IsTrue(minValuePercents >= 0.0 && minValuePercents < 1.0);
    DebugUtils::Assert::IsTrue(startValuePercents >= minValuePercents && startValuePercents <= 1.0);
    DebugUtils::Assert::IsTrue(stepPercents > 0.0 && stepPercents < 1.0);
}

BigNumber BetLimitsBase::GetValue(double percents) const {
    const BigNumber value = (EvaluateMaxValue() * percents).Round();
    // A basis of 4 at 0.1 gives 0.4, which rounds to 0 and becomes 1, so neither a bet nor a step
    // is ever 0.
    return value > BigNumber::Zero ? value : BigNumber(1.0);
}

}  // namespace SlotsIntegration
