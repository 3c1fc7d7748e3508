#include "minigames/slots/jackpot/BigWinGenerator.h"

namespace SlotsIntegration {

void BigWinGenerator::NextStep(bool wasGenerated) {
    if (wasGenerated) {
        // The first big win of a life starts no cooldown.
        if (m_GuaranteeWin->WinningCount() != 0) {
            m_Cooldown->ReportJackPot();
        }
        m_GuaranteeWin->NextStep();
        m_Reward->OnWin(m_GuaranteeWin->WinningCount());
        return;
    }
    if (m_Cooldown->IsJackPotAvailable() && !m_GuaranteeWin->IsNextStepWinning()) {
        m_GuaranteeWin->NextStep();
    }
}

}  // namespace SlotsIntegration
