/*
 * Turns the ladder into a stored record and back, taking the time from Scheduler and the step from
 * Progress. Both parts are written in each direction, so the gap and the counter stay a pair.
 */
#include "rewards/bonuses/daily/SaveHandler.h"

#include <chrono>

#include "values/Assert.h"

namespace DailyBonus {

SaveHandler::SaveHandler(std::shared_ptr<Scheduler> scheduler, std::shared_ptr<Progress> progress)
    : m_Scheduler(std::move(scheduler)), m_Progress(std::move(progress)) {
    DebugUtils::Assert::IsNotNull(m_Scheduler);
    DebugUtils::Assert::IsNotNull(m_Progress);
}

State SaveHandler::GetState() const {
    State state;
    // While no start point is known the stamp stays 0, which SetState reads back as empty.
    if (const auto& time = m_Scheduler->GetLastActivationTime()) {
        state.LastActivationTimeStamp =
            std::chrono::floor<std::chrono::seconds>(time->time_since_epoch()).count();
    }
    state.DaysPassed = m_Progress->GetDaysPassed();
    return state;
}

void SaveHandler::SetState(const std::optional<State>& stored) {
    // No stored record gives the default state: stamp 0 and step 0, a new ladder.
    const State state = stored.value_or(State{});
    // A negative or out-of-range stamp reads like an empty one: a new ladder's start point.
    if (state.LastActivationTimeStamp > 0 && state.LastActivationTimeStamp <= MaxTimeStamp) {
        m_Scheduler->Reset(ProjectUtils::ServerDateTime(std::chrono::seconds(state.LastActivationTimeStamp)));
    } else {
        m_Scheduler->Reset(std::nullopt);
    }
    // The step is kept even when the stamp was rejected, so only the waiting time starts again.
    m_Progress->Reset(state.DaysPassed);
}

void SaveHandler::Restart(const SaveSystem::RestartSettings&) {
    m_Scheduler->Reset(std::nullopt);
    m_Progress->Reset(0);
}

}  // namespace DailyBonus
