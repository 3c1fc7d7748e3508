#pragma once

#include <cstdint>
#include <vector>

namespace SlotsIntegration {

// The big win's countdown: the lengths by number of big wins already paid, none after the last.
class GuaranteeBigWin {
public:
    explicit GuaranteeBigWin(std::vector<std::uint32_t> steps);

    std::uint32_t WinningCount() const { return m_WinningCount; }
    std::uint32_t StepsToGuaranteeWinning() const { return m_StepsToGuaranteeWinning; }
    bool IsNextStepWinning() const { return m_StepsToGuaranteeWinning == 1; }
    // Down by one; from 1 one more win is counted and the next countdown starts. 0 never moves.
    void NextStep();
    void NextWin();
    void Reset();
    // The countdown for the current number of wins; 0 when there is no more.
    void ResetSteps();
    void SetStepsToGuaranteeWinning(std::uint32_t steps) { m_StepsToGuaranteeWinning = steps; }
    void SetWinningCount(std::uint32_t count) { m_WinningCount = count; }

private:
    std::vector<std::uint32_t> m_Steps;
    std::uint32_t m_WinningCount = 0;
    std::uint32_t m_StepsToGuaranteeWinning = 0;
};

}  // namespace SlotsIntegration
