#pragma once

#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/routine/Routine.h"
#include "platform/culture/Culture.h"

namespace ProjectUtils {

// Drives a countdown view: ticks with the remaining time each time its whole seconds change,
// waking exactly at those moments rather than every frame, and ends with a tick of zero.
class TimerBehaviour : public engine::Behaviour {
public:
    class ITimer {
    public:
        virtual ~ITimer() = default;
        virtual platform::TimeSpan GetTimeRemain() = 0;
        // Shows this remaining time; zero is the end notice.
        virtual void Tick(platform::TimeSpan timeRemain) = 0;
    };

    class TimerAdaptar final : public ITimer {
    public:
        TimerAdaptar(std::function<platform::TimeSpan()> timeRemain,
                     std::function<void(platform::TimeSpan)> tick)
            : m_TimeRemain(std::move(timeRemain)), m_Tick(std::move(tick)) {}

        platform::TimeSpan GetTimeRemain() override { return m_TimeRemain(); }
        void Tick(platform::TimeSpan timeRemain) override { m_Tick(timeRemain); }

    private:
        std::function<platform::TimeSpan()> m_TimeRemain;
        std::function<void(platform::TimeSpan)> m_Tick;
    };

    // Stops, then uses timer (not owned; it must outlive its use here).
    void SetTimer(ITimer& timer);
    // Stops, then uses the two functions; both must be given.
    void SetTimer(std::function<platform::TimeSpan()> timeRemain,
                  std::function<void(platform::TimeSpan)> tick);
    // (Re)starts; runs at once when active and enabled, else when next enabled. A timer must be set.
    void StartTimer();
    // Stops without a tick.
    void StopTimer();
    void UpdateTimer(bool shouldStart);
    bool IsStarted() const { return m_Started; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Routine UpdateRoutine(TimerBehaviour* self);
    void StopRoutine();
    void Run();
    void SendTick(platform::TimeSpan timeRemain);

    ITimer* m_Timer = nullptr;
    // Shared, so that a view may set a new timer from inside a tick of the old one.
    std::shared_ptr<TimerAdaptar> m_Adaptar;
    bool m_Started = false;
    engine::RoutineHandle m_Routine;
    // Tells whether a tick inside a starting sequence started another one.
    int m_RunCount = 0;
};

}  // namespace ProjectUtils
