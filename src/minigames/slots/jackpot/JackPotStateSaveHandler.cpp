#include "minigames/slots/jackpot/JackPotStateSaveHandler.h"

#include <chrono>

namespace SlotsIntegration {

JackPotState JackPotStateSaveHandler::GetState() const {
    return {
        m_JackPot->StepsToGuaranteeWinning(), m_BigWinSteps->StepsToGuaranteeWinning(),
        std::chrono::floor<std::chrono::seconds>(m_Cooldown->GetLastBigWinTime()).time_since_epoch().count(),
        m_BigWinSteps->WinningCount(), m_BigWin->GetCurrentValue()};
}

void JackPotStateSaveHandler::SetState(const std::optional<JackPotState>& state) {
    if (!state) {
        Reset();
        return;
    }
    m_JackPot->SetStepsToGuaranteeWinning(state->StepsToGuaranteeJackPot);
    m_BigWinSteps->SetStepsToGuaranteeWinning(state->StepsToGuaranteeBigWin);
    m_BigWinSteps->SetWinningCount(state->BigWinsCount);
    if (state->LastBigWinTimeStamp > 0) {
        m_Cooldown->SetLastBigWinTime(
            ProjectUtils::ServerDateTime(std::chrono::seconds(state->LastBigWinTimeStamp)));
    } else {
        m_Cooldown->Reset();
    }
    m_BigWin->SetValue(state->BigWinValue);
}

void JackPotStateSaveHandler::Reset() {
    m_JackPot->Reset();
    m_BigWinSteps->Reset();
    m_Cooldown->Reset();
    m_BigWin->Reset(0);
}

}  // namespace SlotsIntegration
