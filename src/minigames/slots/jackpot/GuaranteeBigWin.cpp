/*
 * Counts down to the next big win, taking the length of each countdown from the step list at the
 * index of the wins so far.
 */
#include "minigames/slots/jackpot/GuaranteeBigWin.h"

#include "values/Assert.h"

namespace SlotsIntegration {

GuaranteeBigWin::GuaranteeBigWin(std::vector<std::uint32_t> steps) : m_Steps(std::move(steps)) {
    DebugUtils::Assert::IsFalse(m_Steps.empty());
    ResetSteps();
}

void GuaranteeBigWin::NextStep() {
    if (m_StepsToGuaranteeWinning == 0) {
        return;
    }
    if (m_StepsToGuaranteeWinning == 1) {
        NextWin();
    } else {
        --m_StepsToGuaranteeWinning;
    }
}

void GuaranteeBigWin::NextWin() {
    ++m_WinningCount;
    ResetSteps();
}

void GuaranteeBigWin::Reset() {
    m_WinningCount = 0;
    ResetSteps();
}

void GuaranteeBigWin::ResetSteps() {
    // With steps {30, 20000}, no wins give 30, one gives 20000 and two give 0, which NextStep
    // never moves.
    m_StepsToGuaranteeWinning = m_WinningCount < m_Steps.size() ? m_Steps[m_WinningCount] : 0;
}

}  // namespace SlotsIntegration
