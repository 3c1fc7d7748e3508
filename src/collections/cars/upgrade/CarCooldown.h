#pragma once

#include <memory>

#include "collections/cars/upgrade/CarServerTimer.h"
#include "di/Deps.h"
#include "engine/Event.h"
#include "platform/culture/Culture.h"

namespace GameCollection {

enum class CarCooldownState { Idle = 0, Active = 1 };

// The one running car upgrade. It does not finish by itself: it stays Active at zero until the
// car is taken and the upgrade stopped.
class CarCooldown {
public:
    using Inject = di::Deps<CarServerTimer>;
    explicit CarCooldown(std::shared_ptr<CarServerTimer> timer);

    void Start(platform::TimeSpan period);
    void Stop();
    // Raises CompletedEvent, once the timer stands at zero, when the duration uses up what remains.
    void SpeedUp(platform::TimeSpan duration);
    void Reset(CarCooldownState state) { m_State = state; }
    // The timer counts as started.
    void Reset(ProjectUtils::ServerDateTime startTime, platform::TimeSpan period);

    platform::TimeSpan GetRemainingTime() const { return m_Timer->GetRemainTime(); }
    platform::TimeSpan Period() const { return m_Timer->Period(); }
    void SetPeriod(platform::TimeSpan period) { m_Timer->SetPeriod(period); }
    ProjectUtils::ServerDateTime GetStartTime() const { return m_Timer->GetStartTime(); }
    bool IsStarted() const { return m_Timer->IsStarted(); }
    bool InProgress() const { return m_State == CarCooldownState::Active; }
    CarCooldownState State() const { return m_State; }

    engine::EventListeners<>& CompletedEvent() { return m_Completed.Listeners(); }
    engine::EventListeners<>& StopEvent() { return m_Stopped.Listeners(); }

private:
    std::shared_ptr<CarServerTimer> m_Timer;
    CarCooldownState m_State = CarCooldownState::Idle;
    engine::Event<> m_Completed;
    engine::Event<> m_Stopped;
};

}  // namespace GameCollection
