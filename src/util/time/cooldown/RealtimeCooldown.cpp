/*
 * Counts down to an end time on the server clock in a coroutine run by a Worker, and raises
 * notices as it goes. Start gives the countdown a new run number and hands Poll the shared state;
 * Poll rereads the clock, stores the time left and ticks until nothing is left, then completes.
 * Stop, ReduceTime and the destructor change that same state, and Poll finds out when it next
 * wakes.
 */
#include "util/time/cooldown/RealtimeCooldown.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>

#include "engine/Log.h"
#include "engine/routine/Routine.h"
#include "frame/Worker.h"
#include "util/time/cooldown/CooldownInfo.h"
#include "util/time/cooldown/CooldownUpdater.h"
#include "util/time/cooldown/IServerTime.h"
#include "util/time/cooldown/Notice.h"

namespace ServerCooldown {

struct RealtimeCooldown::State {
    std::shared_ptr<IServerTime> ServerTime;
    DateTime EndTime{};
    TimeSpan TimeLeft{};
    // Kept apart from EndTime so that the fill is still measured on the whole length.
    TimeSpan ReduceTime{};
    bool IsTimerRunning = false;
    // Every start, stop and completion ends the loops of earlier starts.
    std::uint64_t Run = 0;
    Notice<TimeSpan, double> OnTick;
    Notice<> OnDisconnected;
    Notice<> OnComplete;

    TimeSpan LeftAt(DateTime now) const {
        const TimeSpan left = (EndTime - now) - ReduceTime;
        return left < TimeSpan::zero() ? TimeSpan::zero() : left;
    }
};

namespace {

using State = RealtimeCooldown::State;

bool IsCurrent(const State& state, std::uint64_t run) {
    return state.Run == run && state.IsTimerRunning;
}

// Arguments are taken by value: the coroutine outlives the Start call and may outlive the
// RealtimeCooldown, and its shared pointer keeps the state alive.
engine::Routine Poll(std::shared_ptr<State> state, std::uint64_t run, DateTime startTime) {
    constexpr float Delay = std::chrono::duration<float>(RealtimeCooldown::Delay).count();
    try {
        while (true) {
            if (!IsCurrent(*state, run)) {
                co_return;
            }
            if (state->ServerTime->IsAvailable()) {
                state->TimeLeft = state->LeftAt(state->ServerTime->GetCurrentDateTime());
                break;
            }
            state->OnDisconnected.Raise();
            co_yield engine::WaitForSecondsRealtime{Delay};
        }
        // The tick that reaches zero is still followed by a wait, so completion comes one Delay
        // later. A countdown already over at the first reading skips this loop and completes
        // without a tick.
        while (state->TimeLeft > TimeSpan::zero()) {
            if (!IsCurrent(*state, run)) {
                co_return;
            }
            if (state->ServerTime->IsAvailable()) {
                const DateTime now = state->ServerTime->GetCurrentDateTime();
                state->TimeLeft = state->LeftAt(now);
                state->OnTick.Raise(state->TimeLeft, CooldownUpdater::FillAt(startTime, state->EndTime, now));
            } else {
                state->OnDisconnected.Raise();
            }
            co_yield engine::WaitForSecondsRealtime{Delay};
        }
        // Stop zeroes TimeLeft, which also ends the loop above; this check keeps that from
        // counting as a completion.
        if (IsCurrent(*state, run)) {
            // Cleared before the notice, as Start refuses while it is set and a handler may start
            // the next countdown.
            state->IsTimerRunning = false;
            state->OnComplete.Raise();
        }
    } catch (...) {
        // A failing owner ends this countdown, and it can be started again.
        engine::Log::Exception(std::current_exception());
        // A handler may have started a new countdown before it threw; that run is left alone.
        if (state->Run == run) {
            state->IsTimerRunning = false;
            state->TimeLeft = TimeSpan::zero();
        }
    }
}

}  // namespace

RealtimeCooldown::RealtimeCooldown(std::shared_ptr<IServerTime> serverTime,
                                   std::shared_ptr<ProjectUtils::Worker> worker)
    : m_State(std::make_shared<State>()), m_Worker(std::move(worker)) {
    m_State->ServerTime = std::move(serverTime);
}

RealtimeCooldown::~RealtimeCooldown() {
    // A loop still waiting ends at its next poll and raises nothing.
    ++m_State->Run;
    m_State->IsTimerRunning = false;
}

void RealtimeCooldown::Start(const CooldownInfo& info) {
    if (m_State->IsTimerRunning) {
        engine::Log::Warning("Cooldown timer already started!");
        return;
    }
    // A loop from an earlier start may still be waiting. IsTimerRunning will look true to it
    // again, so only the new number tells it to end.
    const std::uint64_t run = ++m_State->Run;
    m_State->IsTimerRunning = true;
    m_State->ReduceTime = TimeSpan::zero();
    m_State->EndTime = info.StartTime + info.Cooldown;
    // The state must be complete by now, as the first poll runs inside this call.
    m_Worker->Start(Poll(m_State, run, info.StartTime));
}

void RealtimeCooldown::ReduceTime(TimeSpan timeSpan) {
    State& state = *m_State;
    if (!state.IsTimerRunning) {
        return;
    }
    // Added even without the clock; the next poll then takes it off.
    state.ReduceTime += timeSpan;
    if (!state.ServerTime->IsAvailable()) {
        return;
    }
    state.TimeLeft = state.LeftAt(state.ServerTime->GetCurrentDateTime());
    if (state.TimeLeft == TimeSpan::zero()) {
        state.IsTimerRunning = false;
        ++state.Run;
        state.OnComplete.Raise();
    }
}

void RealtimeCooldown::Stop() {
    if (!m_State->IsTimerRunning) {
        return;
    }
    m_State->IsTimerRunning = false;
    m_State->TimeLeft = TimeSpan::zero();
    ++m_State->Run;
}

TimeSpan RealtimeCooldown::TimeLeft() const {
    return m_State->TimeLeft;
}

bool RealtimeCooldown::IsTimerRunning() const {
    return m_State->IsTimerRunning;
}

Notice<TimeSpan, double>& RealtimeCooldown::OnTick() {
    return m_State->OnTick;
}

Notice<>& RealtimeCooldown::OnDisconnected() {
    return m_State->OnDisconnected;
}

Notice<>& RealtimeCooldown::OnComplete() {
    return m_State->OnComplete;
}

}  // namespace ServerCooldown
