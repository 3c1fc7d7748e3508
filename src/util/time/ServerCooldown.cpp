/*
 * Works out where a countdown on server time stands and runs it by polling the clock.
 * CooldownUpdater rebuilds a record from its start, length and reductions; RealtimeCooldown::Start
 * takes such a record and hands a Poll coroutine to the worker. The loop and its owner share one
 * State, which may outlive the owner. Loops are not cancelled from outside: each compares its run
 * number with the one in State and ends itself when they differ.
 */
#include "util/time/ServerCooldown.h"

#include <exception>

#include "engine/Log.h"
#include "engine/routine/Routine.h"

namespace ServerCooldown {

namespace {

double Seconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

bool IsSet(DateTime time) {
    return time != DateTime{};
}

// The fraction of start..end done at now; zero when either end is unset or the span is empty.
double FillAt(DateTime start, DateTime end, DateTime now) {
    if (!IsSet(start) || !IsSet(end)) {
        return 0.0;
    }
    const double total = Seconds(end - start);
    if (total == 0.0) {
        return 0.0;
    }
    // With a 100 s span and 25 s left this is (100 - 25) / 100 = 0.75; past the end it exceeds 1.
    return (total - Seconds(end - now)) / total;
}

}  // namespace

CooldownUpdater::CooldownUpdater(std::shared_ptr<IServerTime> serverTime)
    : m_ServerTime(std::move(serverTime)) {}

CooldownInfo CooldownUpdater::GetUpdatedCooldown(const CooldownInfo& info,
                                                 const CooldownReduceInfo& reduce) const {
    const DateTime start = IsSet(info.StartTime) ? info.StartTime : m_ServerTime->GetCurrentDateTime();
    const DateTime now = m_ServerTime->GetCurrentDateTime();
    const DateTime end = start + info.Cooldown;
    const TimeSpan reduction = reduce.ReducedDuration * reduce.CountOfReduces;
    // With a 100 s cooldown and two reductions of 20 s, the reduced end is at 60 s: 50 s after the
    // start the result is 60 s, and after 70 s it is zero. The fill at 50 s is still 0.5.
    const TimeSpan cooldown = now < end - reduction ? info.Cooldown - reduction : TimeSpan::zero();
    return CooldownInfo{start, cooldown, FillAt(start, end, now)};
}

struct RealtimeCooldown::State {
    std::shared_ptr<IServerTime> ServerTime;
    DateTime EndTime{};
    TimeSpan TimeLeft{};
    TimeSpan ReduceTime{};
    bool IsTimerRunning = false;
    // Every start, stop and completion ends the loops of earlier starts.
    std::uint64_t Run = 0;
    Notice<TimeSpan, double> OnTick;
    Notice<> OnDisconnected;
    Notice<> OnComplete;

    // The reduction is taken off here and not from EndTime, so the fill sent with a tick stays
    // measured against the unreduced end.
    TimeSpan LeftAt(DateTime now) const {
        const TimeSpan left = (EndTime - now) - ReduceTime;
        return left < TimeSpan::zero() ? TimeSpan::zero() : left;
    }
};

namespace {

using State = RealtimeCooldown::State;

// The flag alone is not enough: after a stop and a new start it is true again, and only the run
// number tells the old loop apart.
bool IsCurrent(const State& state, std::uint64_t run) {
    return state.Run == run && state.IsTimerRunning;
}

// Takes the state by value, so that the coroutine keeps it alive across its waits.
engine::Routine Poll(std::shared_ptr<State> state, std::uint64_t run, DateTime startTime) {
    constexpr float Delay = std::chrono::duration<float>(RealtimeCooldown::Delay).count();
    try {
        while (true) {
            if (!IsCurrent(*state, run)) {
                co_return;
            }
            if (state->ServerTime->IsAvailable()) {
                // A countdown already over gets zero here, skips the tick loop and completes
                // without a tick.
                state->TimeLeft = state->LeftAt(state->ServerTime->GetCurrentDateTime());
                break;
            }
            state->OnDisconnected.Raise();
            co_yield engine::WaitForSecondsRealtime{Delay};
        }
        while (state->TimeLeft > TimeSpan::zero()) {
            if (!IsCurrent(*state, run)) {
                co_return;
            }
            if (state->ServerTime->IsAvailable()) {
                const DateTime now = state->ServerTime->GetCurrentDateTime();
                state->TimeLeft = state->LeftAt(now);
                state->OnTick.Raise(state->TimeLeft, FillAt(startTime, state->EndTime, now));
            } else {
                state->OnDisconnected.Raise();
            }
            // A tick that reaches zero is still followed by this wait, so completion comes one
            // Delay later.
            co_yield engine::WaitForSecondsRealtime{Delay};
        }
        if (IsCurrent(*state, run)) {
            // Cleared before the notice, so that a subscriber can call Start from it without being
            // refused.
            state->IsTimerRunning = false;
            state->OnComplete.Raise();
        }
    } catch (...) {
        // A failing owner ends this countdown, and it can be started again.
        engine::Log::Exception(std::current_exception());
        // A subscriber may have started a new countdown before failing, and that one must keep
        // running.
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
    const std::uint64_t run = ++m_State->Run;
    // Set before the worker gets the loop, whose first step checks this flag and can run inside
    // the call below.
    m_State->IsTimerRunning = true;
    m_State->ReduceTime = TimeSpan::zero();
    m_State->EndTime = info.StartTime + info.Cooldown;
    m_Worker->Start(Poll(m_State, run, info.StartTime));
}

void RealtimeCooldown::ReduceTime(TimeSpan timeSpan) {
    State& state = *m_State;
    if (!state.IsTimerRunning) {
        return;
    }
    // Kept even while the clock is away; the next poll that can read it applies the reduction.
    state.ReduceTime += timeSpan;
    if (!state.ServerTime->IsAvailable()) {
        return;
    }
    state.TimeLeft = state.LeftAt(state.ServerTime->GetCurrentDateTime());
    if (state.TimeLeft == TimeSpan::zero()) {
        state.IsTimerRunning = false;
        // Retires the waiting loop, so that OnComplete is not raised a second time.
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
