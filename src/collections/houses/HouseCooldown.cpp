/*
 * Starts and shortens the shared wait, touching the timer only while its clock is synchronised.
 */
#include "collections/houses/HouseCooldown.h"

#include "values/Assert.h"

namespace GameCollection {

HouseCooldown::HouseCooldown(std::shared_ptr<ProjectUtils::ServerTimer> timer) : m_Timer(std::move(timer)) {
    DebugUtils::Assert::IsNotNull(m_Timer);
}

void HouseCooldown::StartTimer(platform::TimeSpan duration) {
    if (!IsSynced()) {
        return;
    }
    if (!HasPeriod()) {
        m_Timer->SetPeriod(duration);
    }
    if (!m_Timer->IsStarted()) {
        m_Timer->Start();
    }
}

void HouseCooldown::SpeedUp(platform::TimeSpan duration) {
    if (!IsSynced()) {
        return;
    }
    // With 2 hours left, 30 minutes off starts a 90-minute wait; 90 minutes off that leaves zero,
    // which completes it.
    const platform::TimeSpan left = GetRemainTime() - duration;
    if (left > platform::TimeSpan::zero()) {
        m_Timer->Start(left);
        return;
    }
    m_Completed.Invoke();
}

}  // namespace GameCollection
