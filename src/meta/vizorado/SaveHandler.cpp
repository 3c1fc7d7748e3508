#include "meta/vizorado/SaveHandler.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "frame/save/SaveChecks.h"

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

namespace {

// A stored amount that is no finite number stands for none.
ProjectUtils::BigNumber Finite(ProjectUtils::BigNumber value) {
    return std::isfinite(value.ToDouble()) ? value : ProjectUtils::BigNumber::Zero;
}

}  // namespace

void SaveHandler::SetState(const std::optional<State>& loaded) {
    const State state = loaded.value_or(State{});
    // Each value is held to what the machine itself leaves: energy up to its maximum, the clock's
    // range, a carried fraction of at most half a coin (a tap pays the rounded rest), a refill no
    // longer than a time span holds, and a level that one more upgrade does not overflow.
    m_Energy->Reset(std::clamp(state.CurrentEnergy, 0, m_Energy->GetMaxEnergy()));
    m_Vizorado->ResetTimer(ProjectUtils::ServerDateTime(
        std::chrono::seconds(SaveSystem::HoldTimeStamp(state.CooldownFinishTime))));
    m_Calculator->Reset(
        ProjectUtils::BigNumber(SaveSystem::HoldAmount(Finite(state.ResidualValue).ToDouble(), -0.5, 0.5)));
    constexpr double MaxMilliseconds =
        std::chrono::duration<double, std::milli>(SaveSystem::LatestTimeStamp * std::chrono::seconds(1))
            .count();
    m_Values->Reset(Finite(state.IncomePerClick),
                    duration_cast<platform::TimeSpan>(std::chrono::duration<double, std::milli>(
                        SaveSystem::HoldAmount(state.CooldownMilliseconds, 0.0, MaxMilliseconds))));
    m_Upgrader->Reset(std::clamp(state.Level, 0, std::numeric_limits<int>::max() - 1));
}

void SaveHandler::Restart(const SaveSystem::RestartSettings&) {
    m_Energy->Reset();
    m_Calculator->Reset(ProjectUtils::BigNumber::Zero);
    m_Values->Reset(ProjectUtils::BigNumber::Zero, platform::TimeSpan::zero());
    m_Upgrader->Reset(0);
}

}  // namespace Vizorado
