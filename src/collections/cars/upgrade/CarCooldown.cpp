#include "collections/cars/upgrade/CarCooldown.h"

#include <algorithm>
#include <utility>

#include "values/Assert.h"

namespace GameCollection {

CarCooldown::CarCooldown(std::shared_ptr<CarServerTimer> timer) : m_Timer(std::move(timer)) {
    DebugUtils::Assert::IsNotNull(m_Timer);
}

void CarCooldown::Start(platform::TimeSpan period) {
    m_State = CarCooldownState::Active;
    m_Timer->Start(period);
}

void CarCooldown::Stop() {
    m_State = CarCooldownState::Idle;
    m_Timer->Stop();
    m_Stopped.Invoke();
}

void CarCooldown::SpeedUp(platform::TimeSpan duration) {
    const platform::TimeSpan left = GetRemainingTime() - duration;
    // A wait cannot run backwards: what is used up leaves zero. The timer is at zero before the
    // completion is told, so that its listeners (the take button) see the upgrade done.
    m_Timer->Start(std::max(left, platform::TimeSpan::zero()));
    if (left <= platform::TimeSpan::zero()) {
        m_Completed.Invoke();
    }
}

void CarCooldown::Reset(ProjectUtils::ServerDateTime startTime, platform::TimeSpan period) {
    m_Timer->SetPeriod(period);
    m_Timer->Resume(startTime);
}

}  // namespace GameCollection
