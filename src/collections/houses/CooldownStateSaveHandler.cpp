/*
 * Saves and restores the shared house wait by reading and driving the same ServerTimer that
 * HouseCooldown runs on. A stopped timer is written with the earliest date as its start, while its
 * period is kept either way.
 */
#include "collections/houses/CooldownStateSaveHandler.h"

#include <chrono>
#include <utility>

#include "collections/cars/upgrade/StoredPeriod.h"
#include "util/time/StoredTime.h"
#include "values/Assert.h"

namespace GameCollection {

CooldownStateSaveHandler::CooldownStateSaveHandler(std::shared_ptr<ProjectUtils::ServerTimer> timer)
    : m_Timer(std::move(timer)) {
    DebugUtils::Assert::IsNotNull(m_Timer);
}

HouseCooldownState CooldownStateSaveHandler::GetState() const {
    static_assert(HouseCooldownState::NotStartedTimeStamp == ProjectUtils::EarliestStoredTimeStamp);
    HouseCooldownState state;
    // Whole seconds are stored, so a start at 100.9 s is written as 100.
    state.StartTimeStamp =
        m_Timer->IsStarted()
            ? std::chrono::floor<std::chrono::seconds>(m_Timer->GetStartTime().time_since_epoch()).count()
            : HouseCooldownState::NotStartedTimeStamp;
    state.Period = std::chrono::duration<double>(m_Timer->Period()).count();
    return state;
}

void CooldownStateSaveHandler::SetState(const std::optional<HouseCooldownState>& record) {
    const HouseCooldownState state = record.value_or(HouseCooldownState());
    m_Timer->Stop();
    // The stopped mark, the default 0 of a missing record and negative starts all fail this test
    // and leave the timer stopped.
    if (state.StartTimeStamp >= 1) {
        m_Timer->Resume(ProjectUtils::StoredServerTime(state.StartTimeStamp));
    }
    m_Timer->SetPeriod(StoredPeriod(state.Period));
}

void CooldownStateSaveHandler::Restart(const SaveSystem::RestartSettings&) {
    m_Timer->SetPeriod(platform::TimeSpan::zero());
    m_Timer->Stop();
}

}  // namespace GameCollection
