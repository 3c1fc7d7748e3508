#include "meta/vizorado/SaveHandler.h"

#include <chrono>

namespace Vizorado {

using std::chrono::duration_cast;

State SaveHandler::GetState() const {
    const VizoradoCooldownTimer& timer = m_Vizorado->GetTimer();
    std::optional<ProjectUtils::ServerDateTime> finish = timer.GetFinishTime();
    // The time left that a load put aside until the screen opens still stands: saving no cooldown
    // would refill an empty machine at the next load.
    if (!finish && timer.GetPeriod() > platform::TimeSpan::zero()) {
        finish = m_Clock->GetCurrentTime() + timer.GetPeriod();
    }
    return {
        m_Energy->GetCurrentEnergy(),
        finish ? duration_cast<std::chrono::seconds>(finish->time_since_epoch()).count() : State::NoCooldown,
        m_Values->GetIncomePerClick(),
        m_Calculator->GetResidualValue(),
        m_Upgrader->GetLvl(),
        duration_cast<std::chrono::duration<double, std::milli>>(m_Values->GetCooldownTime()).count()};
}

void SaveHandler::SetState(const std::optional<State>& loaded) {
    const State state = loaded.value_or(State{});
    m_Energy->Reset(state.CurrentEnergy);
    m_Vizorado->ResetTimer(ProjectUtils::ServerDateTime(std::chrono::seconds(state.CooldownFinishTime)));
    m_Calculator->Reset(state.ResidualValue);
    m_Values->Reset(state.IncomePerClick,
                    duration_cast<platform::TimeSpan>(
                        std::chrono::duration<double, std::milli>(state.CooldownMilliseconds)));
    m_Upgrader->Reset(state.Level);
}

void SaveHandler::Restart(const SaveSystem::RestartSettings&) {
    m_Energy->Reset();
    m_Calculator->Reset(ProjectUtils::BigNumber::Zero);
    m_Values->Reset(ProjectUtils::BigNumber::Zero, platform::TimeSpan::zero());
    m_Upgrader->Reset(0);
}

}  // namespace Vizorado
