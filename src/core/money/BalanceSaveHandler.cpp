/*
 * Carries the coins between the live Balance and its save record, and works out what a restarted
 * game begins with. Loading and restarting both write through Balance::Set, so its refusal of
 * negative values shapes the order of steps in each.
 */
#include "core/money/BalanceSaveHandler.h"

#include "core/money/BalanceState.h"
#include "values/Assert.h"

namespace GameCore {

BalanceSaveHandler::BalanceSaveHandler(std::shared_ptr<Balance> balance,
                                       std::shared_ptr<const SettingsReader> settings,
                                       std::shared_ptr<const ProjectUtils::BequestSettings> bequest)
    : m_Balance(std::move(balance)), m_Settings(std::move(settings)), m_Bequest(std::move(bequest)) {
    DebugUtils::Assert::IsNotNull(m_Balance);
    DebugUtils::Assert::IsNotNull(m_Settings);
    DebugUtils::Assert::IsNotNull(m_Bequest);
}

void BalanceSaveHandler::SetState(const std::optional<BalanceState>& state) {
    // Set ignores a negative value, so the coins are zeroed first: a record of -5 then loads as 0
    // instead of leaving the coins held before.
    m_Balance->Set(ProjectUtils::BigNumber(0));
    m_Balance->Set(state ? state->Value : GetInitialState().Value);
}

void BalanceSaveHandler::Restart(const SaveSystem::RestartSettings& settings) {
    // Must come before the zeroing, because the bequest is evaluated from the coins still held.
    const BalanceState state = GetRestartState(settings);
    m_Balance->Set(ProjectUtils::BigNumber(0));
    m_Balance->Set(state.Value);
}

BalanceState BalanceSaveHandler::GetInitialState() const {
    return BalanceState{
        ProjectUtils::BigNumber(static_cast<double>(m_Settings->GetInitialGameState().StartBalance))};
}

BalanceState BalanceSaveHandler::GetRestartState(const SaveSystem::RestartSettings& settings) const {
    if (settings.Bankrupt) {
        return BalanceState{};
    }
    return BalanceState{GetInitialState().Value + m_Bequest->EvaluateBequest(m_Balance->Value())};
}

}  // namespace GameCore
