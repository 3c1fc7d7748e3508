/*
 * Works out the countdown's finish and remaining time, and turns a loaded finish time back into a
 * period that waits for its start.
 */
#include "meta/vizorado/Vizorado.h"

namespace Vizorado {

std::optional<ProjectUtils::ServerDateTime> VizoradoCooldownTimer::GetFinishTime() const {
    if (!m_StartTime) {
        return std::nullopt;
    }
    return *m_StartTime + m_Period;
}

platform::TimeSpan VizoradoCooldownTimer::GetRemainingTime() const {
    const auto finish = GetFinishTime();
    if (!finish) {
        return platform::TimeSpan::zero();
    }
    return std::max(platform::TimeSpan::zero(), *finish - m_Clock->GetCurrentTime());
}

void Vizorado::ResetTimer(ProjectUtils::ServerDateTime finishTime) {
    const platform::TimeSpan rest = finishTime - m_Clock->GetCurrentTime();
    // Reads the energy, so a load must restore that first; a machine with taps left is not topped
    // up.
    if (rest <= platform::TimeSpan::zero() && m_Energy->GetCurrentEnergy() == 0) {
        m_Energy->Reset();
    }
    m_Timer->SetPeriod(rest);
}

}  // namespace Vizorado
