#pragma once

#include <cstdint>

namespace SlotsIntegration {

// The star jackpot's countdown: the jackpot falls on every period-th spin.
class GuaranteeJackPot {
public:
    explicit GuaranteeJackPot(std::uint32_t guaranteeWinningPeriod)
        : m_GuaranteeWinningPeriod(guaranteeWinningPeriod),
          m_StepsToGuaranteeWinning(guaranteeWinningPeriod) {}

    std::uint32_t StepsToGuaranteeWinning() const { return m_StepsToGuaranteeWinning; }
    bool IsNextStepWinning() const { return m_StepsToGuaranteeWinning == 1; }
    // Down by one, and from 1 back to the period; a countdown of 0 never moves.
    void NextStep() {
        if (m_StepsToGuaranteeWinning == 0) {
            return;
        }
        m_StepsToGuaranteeWinning =
            m_StepsToGuaranteeWinning == 1 ? m_GuaranteeWinningPeriod : m_StepsToGuaranteeWinning - 1;
    }
    void SetStepsToGuaranteeWinning(std::uint32_t steps) { m_StepsToGuaranteeWinning = steps; }
    void Reset() { m_StepsToGuaranteeWinning = m_GuaranteeWinningPeriod; }

private:
    std::uint32_t m_GuaranteeWinningPeriod;
    std::uint32_t m_StepsToGuaranteeWinning;
};

}  // namespace SlotsIntegration
