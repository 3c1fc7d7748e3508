/*
 * Turns the goals' progress into a record and back. GetState gathers the counters and the
 * completed names, and SetState applies them to the same events and goals, with a missing record
 * treated as a full reset, just as Restart does. The list is only watched, so each use locks it
 * and skips the goals when it is gone.
 */
#include "tutorial/goals/GoalsStateSaver.h"

#include <algorithm>
#include <set>

#include "values/Assert.h"

namespace GoalsSystem {

std::uint32_t State::GetEventCounter(std::string_view eventName) const {
    const auto it = Events.find(std::string(eventName));
    return it == Events.end() ? 0 : it->second;
}

GoalsStateSaver::GoalsStateSaver(std::shared_ptr<GoalsList> list, std::vector<EventPtr> events)
    : m_List(std::move(list)), m_Events(std::move(events)) {
    DebugUtils::Assert::IsFalse(m_List.expired());
}

State GoalsStateSaver::GetState() const {
    State state;
    for (const auto& event : m_Events) {
        // A zero needs no entry, since GetEventCounter answers 0 for an absent name on load.
        if (event->Counter() != 0) {
            state.Events[event->GetFullName()] = event->Counter();
        }
    }
    if (const auto list = m_List.lock()) {
        for (const auto& goal : list->GetAllCompletedGoals()) {
            state.CompletedGoals.push_back(goal->Name());
        }
    }
    return state;
}

void GoalsStateSaver::SetState(const std::optional<State>& state) {
    if (!state) {
        Reset();
        return;
    }
    for (const auto& event : m_Events) {
        event->Reset(state->GetEventCounter(event->GetFullName()));
    }
    const std::set<std::string, std::less<>> completed(state->CompletedGoals.begin(),
                                                       state->CompletedGoals.end());
    const auto list = m_List.lock();
    if (!list) {
        return;
    }
    for (const auto& goal : *list) {
        // Goals outside the record are reset, and recorded ones are completed directly, not
        // through GoalsList::Complete, the call that grants rewards.
        if (completed.contains(goal->Name())) {
            goal->Complete();
        } else {
            goal->Reset();
        }
    }
}

void GoalsStateSaver::Restart(const SaveSystem::RestartSettings&) {
    Reset();
}

void GoalsStateSaver::Reset() {
    for (const auto& event : m_Events) {
        event->Reset(0);
    }
    if (const auto list = m_List.lock()) {
        list->ResetAllGoals();
    }
}

}  // namespace GoalsSystem
