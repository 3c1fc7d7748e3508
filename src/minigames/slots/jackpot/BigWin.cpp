/*
 * Takes the pot from a base value through growth by spending to a win, which sets the amount aside
 * and starts again.
 */
#include "minigames/slots/jackpot/BigWin.h"

#include <algorithm>

#include "values/Assert.h"

namespace SlotsIntegration {

using ProjectUtils::BigNumber;

BigWin::BigWin(double increaseMultiplier, std::vector<BigNumber> baseValues)
    : m_IncreaseMultiplier(increaseMultiplier), m_BaseValues(std::move(baseValues)) {
    DebugUtils::Assert::IsTrue(increaseMultiplier >= 0.0);
    DebugUtils::Assert::IsFalse(m_BaseValues.empty());
    m_CurrentValue = GetBaseValue(0);
}

void BigWin::Increase(BigNumber value) {
    // Each call is rounded by itself: with a share of 0.1, a spending of 4 adds nothing, however
    // often it is repeated.
    m_CurrentValue += (value * m_IncreaseMultiplier).Round();
}

BigNumber BigWin::GetBaseValue(std::size_t step) const {
    // With three base values, step 5 reads index 2; an empty list gives zero.
    return m_BaseValues.empty() ? BigNumber::Zero : m_BaseValues[std::min(step, m_BaseValues.size() - 1)];
}

void BigWin::OnWin(std::size_t step) {
    // Must come first, since the next line overwrites the amount won.
    m_WinningValue = m_CurrentValue;
    m_CurrentValue = GetBaseValue(step);
}

}  // namespace SlotsIntegration
