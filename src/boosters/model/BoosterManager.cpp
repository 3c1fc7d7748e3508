/*
 * Keeps the boosters by name in three collections: timers, unlimited marks and used marks. A name
 * is never both unlimited and timed, so queries look at the unlimited marks first and only then at
 * the timers. Methods that change what a view may hold move the revision on, which tells holders
 * of a timer pointer to fetch it again. Saving drops timers that ran out and marks them used;
 * restoring replaces everything.
 */
#include "boosters/model/BoosterManager.h"

#include <algorithm>

#include "values/Assert.h"

namespace GameBoosters {

BoosterManager::BoosterManager(di::Required<const ProjectUtils::IServerTime> time) : m_Time(std::move(time)) {
    DebugUtils::Assert::IsNotNull(m_Time);
}

const Timer* BoosterManager::Find(std::string_view name) const {
    for (const auto& [timerName, timer] : m_Timers) {
        if (timerName == name) {
            return &timer;
        }
    }
    return nullptr;
}

Timer* BoosterManager::Find(std::string_view name) {
    // The cast only removes the const that as_const added; without as_const this overload would
    // call itself.
    return const_cast<Timer*>(std::as_const(*this).Find(name));
}

const Timer* BoosterManager::GetTimer(std::string_view name) const {
    return IsUnlimited(name) ? nullptr : Find(name);
}

void BoosterManager::RemoveTimer(std::string_view name) {
    std::erase_if(m_Timers, [name](const auto& entry) { return entry.first == name; });
}

TimerStatus BoosterManager::GetStatus(std::string_view name) const {
    if (IsUnlimited(name)) {
        return TimerStatus::Active;
    }
    const Timer* timer = Find(name);
    return timer ? timer->GetStatus() : TimerStatus::Idle;
}

BoosterManager::TimeSpan BoosterManager::GetTimeRemain(std::string_view name) const {
    if (IsUnlimited(name)) {
        return Unlimited;
    }
    const Timer* timer = Find(name);
    return timer ? timer->GetTimeRemain() : TimeSpan::zero();
}

void BoosterManager::AddDuration(std::string_view name, TimeSpan duration, bool isIncombustible) {
    if (IsUnlimited(name)) {
        // The revision stays, since nothing changed.
        return;
    }
    Changed();
    if (Timer* timer = Find(name)) {
        timer->AddDuration(duration, isIncombustible);
        return;
    }
    // Growing the vector may move the timers already in it, so pointers from GetTimer do not
    // outlast a grant.
    m_Timers.emplace_back(std::string(name), Timer(m_Time, duration, isIncombustible));
}

// Drops the timer to keep a name from being both; the time it had left is lost, and the name is
// not marked used.
void BoosterManager::SetUnlimited(std::string_view name) {
    Changed();
    m_Unlimited.emplace(name);
    RemoveTimer(name);
}

void BoosterManager::Deactivate(std::string_view name) {
    Changed();
    if (const auto it = m_Unlimited.find(name); it != m_Unlimited.end()) {
        // Erased through the iterator because the set can be searched by a view but not erased by
        // one before C++23.
        m_Unlimited.erase(it);
    }
    RemoveTimer(name);
    // Marked even if the name was never granted. A later grant does not clear the mark.
    m_WasUsed.emplace(name);
}

bool BoosterManager::IsIncombustible(std::string_view name) const {
    if (IsUnlimited(name)) {
        return true;
    }
    const Timer* timer = Find(name);
    return timer && timer->IsIncombustible();
}

void BoosterManager::UpdatePendingDuration() {
    Changed();
    for (auto& [name, timer] : m_Timers) {
        timer.UpdatePendingDuration();
    }
}

void BoosterManager::Pause() {
    Changed();
    for (auto& [name, timer] : m_Timers) {
        timer.Pause();
    }
}

bool BoosterManager::Resume() {
    Changed();
    bool moved = false;
    for (auto& [name, timer] : m_Timers) {
        // Resume stands first so that it runs for each timer; the other way round, the first one
        // that moved would leave the rest paused.
        moved = timer.Resume() || moved;
    }
    return moved;
}

std::vector<std::string> BoosterManager::GetAllActiveBoosters() const {
    std::vector<std::string> names(m_Unlimited.begin(), m_Unlimited.end());
    for (const auto& [name, timer] : m_Timers) {
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> BoosterManager::GetAllActiveLimitedBoosters() const {
    std::vector<std::string> names;
    VisitActiveLimitedBoosters([&names](const std::string& name) { names.push_back(name); });
    return names;
}

// Not const: timers found idle are marked used in memory as well. They stay in the list of timers,
// and the revision does not move.
State BoosterManager::SaveState() {
    State state;
    state.UnlimitedBoosters.assign(m_Unlimited.begin(), m_Unlimited.end());
    for (const auto& [name, timer] : m_Timers) {
        // A timer paused for want of a clock is not idle, so it is stored even past its end.
        if (timer.GetStatus() == TimerStatus::Idle) {
            m_WasUsed.insert(name);
        } else {
            state.ActiveTimers.insert_or_assign(name, timer.SaveState());
        }
    }
    state.BoostersWasUsed.assign(m_WasUsed.begin(), m_WasUsed.end());
    return state;
}

void BoosterManager::RestoreState(const State& state) {
    Changed();
    m_Timers.clear();
    m_Unlimited.clear();
    m_WasUsed.clear();
    // Has to come before the timers, because the loop below asks IsUnlimited for each name.
    m_Unlimited.insert(state.UnlimitedBoosters.begin(), state.UnlimitedBoosters.end());
    for (const auto& [name, timerState] : state.ActiveTimers) {
        // An unlimited booster has no timer.
        if (!IsUnlimited(name)) {
            m_Timers.emplace_back(name, Timer(m_Time, timerState));
        }
    }
    m_WasUsed.insert(state.BoostersWasUsed.begin(), state.BoostersWasUsed.end());
}

}  // namespace GameBoosters
