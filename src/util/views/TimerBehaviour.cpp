/*
 * Runs a countdown as one routine that sleeps until the remaining time reaches a whole second.
 * m_Started says that the timer is wanted, m_Routine which routine serves it; disabling ends only
 * the routine, so enabling can take up the countdown again.
 */
#include "util/views/TimerBehaviour.h"

#include <chrono>

#include "values/Assert.h"

namespace ProjectUtils {

namespace {

std::int64_t WholeSeconds(platform::TimeSpan span) {
    return std::chrono::duration_cast<std::chrono::seconds>(span).count();  // truncates toward zero
}

// The wait until the remaining time reaches its next whole second.
float WaitSeconds(platform::TimeSpan span) {
    auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(span).count() % 1000;
    // 2500 ms leaves 500, a wait of 0.5 s; 3000 ms leaves 0 and waits a full second instead of
    // none.
    return milliseconds == 0 ? 1.0f : static_cast<float>(milliseconds) / 1000.0f;
}

}  // namespace

void TimerBehaviour::SetTimer(ITimer& timer) {
    StopTimer();
    m_Adaptar.reset();
    m_Timer = &timer;
}

void TimerBehaviour::SetTimer(std::function<platform::TimeSpan()> timeRemain,
                              std::function<void(platform::TimeSpan)> tick) {
    DebugUtils::Assert::IsTrue(timeRemain != nullptr && tick != nullptr);
    StopTimer();
    m_Adaptar = std::make_shared<TimerAdaptar>(std::move(timeRemain), std::move(tick));
    m_Timer = m_Adaptar.get();
}

void TimerBehaviour::StartTimer() {
    StopRoutine();
    m_Started = true;
    if (IsActiveAndEnabled()) {
        Run();
    }
}

void TimerBehaviour::StopTimer() {
    m_Started = false;
    StopRoutine();
}

void TimerBehaviour::UpdateTimer(bool shouldStart) {
    if (shouldStart && !m_Started) {
        StartTimer();
    } else if (!shouldStart && m_Started) {
        StopTimer();
    }
}

void TimerBehaviour::OnEnable() {
    if (!m_Started) {
        return;
    }
    if (m_Timer != nullptr && m_Timer->GetTimeRemain() > platform::TimeSpan::zero()) {
        Run();
    } else {
        // Ran out while disabled: ends without the end notice.
        m_Started = false;
    }
}

void TimerBehaviour::OnDisable() {
    // Only disabling the component would leave the sequence running; the next enabling starts a
    // fresh one, so two must never tick side by side.
    StopRoutine();
}

void TimerBehaviour::Run() {
    // The first tick may start another routine before StartRoutine returns. The count has then
    // moved on, and the older handle must not replace the newer one.
    int run = ++m_RunCount;
    engine::RoutineHandle handle = StartRoutine(UpdateRoutine(this));
    if (run == m_RunCount) {
        m_Routine = handle;
    }
}

void TimerBehaviour::SendTick(platform::TimeSpan timeRemain) {
    // Tick may call SetTimer, which resets m_Adaptar; this copy keeps the function being run
    // alive.
    std::shared_ptr<TimerAdaptar> keep = m_Adaptar;
    m_Timer->Tick(timeRemain);
}

void TimerBehaviour::StopRoutine() {
    if (m_Routine.IsRunning()) {
        engine::Component::StopRoutine(m_Routine);
    }
    m_Routine = {};
}

engine::Routine TimerBehaviour::UpdateRoutine(TimerBehaviour* self) {
    platform::TimeSpan last = self->m_Timer->GetTimeRemain();
    if (last > platform::TimeSpan::zero()) {
        self->SendTick(last);
    }
    while (last > platform::TimeSpan::zero()) {
        co_yield engine::WaitForSeconds{WaitSeconds(last)};
        platform::TimeSpan now = self->m_Timer->GetTimeRemain();
        // From 5.3 s, waking at 4.99 s turns 5 into 4 and ticks; waking at 5.001 s does not, and
        // waits another 0.001 s.
        if (now > platform::TimeSpan::zero() && WholeSeconds(now) != WholeSeconds(last)) {
            self->SendTick(now);
        }
        last = now;
    }
    // Cleared before the end notice, so that a tick of zero can start the timer anew without this
    // routine undoing it.
    self->m_Started = false;
    self->m_Routine = {};
    self->SendTick(platform::TimeSpan::zero());
}

}  // namespace ProjectUtils
