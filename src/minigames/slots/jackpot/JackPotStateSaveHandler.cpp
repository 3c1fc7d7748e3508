/*
 * Turns the two countdowns, the cooldown and the pot into one save record and back. Loading checks
 * the stamp and the pot before it hands them on, and a missing record takes the same path as a new
 * life.
 */
#include "minigames/slots/jackpot/JackPotStateSaveHandler.h"

#include <chrono>
#include <cmath>

#include "frame/save/SaveChecks.h"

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
    // The earliest time is negative in Unix seconds, so a save without a cooldown comes through
    // here as Reset, as does a stamp of 0.
    if (state->LastBigWinTimeStamp > 0) {
        m_Cooldown->SetLastBigWinTime(ProjectUtils::ServerDateTime(
            std::chrono::seconds(SaveSystem::HoldTimeStamp(state->LastBigWinTimeStamp))));
    } else {
        m_Cooldown->Reset();
    }
    // A pot only grows from its base: a negative or infinite one starts afresh.
    const double pot = state->BigWinValue.ToDouble();
    // NaN fails isfinite, so it too restarts the pot; 0 is still accepted as a value.
    if (std::isfinite(pot) && pot >= 0.0) {
        m_BigWin->SetValue(state->BigWinValue);
    } else {
        m_BigWin->Reset(0);
    }
}

void JackPotStateSaveHandler::Reset() {
    m_JackPot->Reset();
    m_BigWinSteps->Reset();
    m_Cooldown->Reset();
    m_BigWin->Reset(0);
}

}  // namespace SlotsIntegration
