/*
 * Moves the timer's start and the collection count between the saved State and the live objects,
 * either resuming a plausible start or falling back to a fresh period.
 */
#include "rewards/bonuses/timed/SaveHandler.h"

#include <chrono>

#include "values/Assert.h"

namespace TimedBonusSystem {

SaveHandler::SaveHandler(std::shared_ptr<ProjectUtils::ServerTimer> timer, std::shared_ptr<TimedBonus> bonus)
    : m_Timer(std::move(timer)), m_Bonus(std::move(bonus)) {
    DebugUtils::Assert::IsNotNull(m_Timer);
    DebugUtils::Assert::IsNotNull(m_Bonus);
}

State SaveHandler::GetState() const {
    State state;
    if (m_Timer->IsStarted()) {
        state.StartTimeStamp =
            std::chrono::floor<std::chrono::seconds>(m_Timer->GetStartTime().time_since_epoch()).count();
    }
    state.CollectedBonusCount = m_Bonus->GetCounter();
    return state;
}

void SaveHandler::SetState(const std::optional<State>& stored) {
    const State state = stored.value_or(State{});
    // A missing record becomes State{}, whose stamp 0 fails this test. A stamp of -7 fails it too,
    // yet the count stored beside it is still restored below.
    if (state.StartTimeStamp >= 1 && state.StartTimeStamp <= MaxTimeStamp) {
        m_Timer->Resume(ProjectUtils::ServerDateTime(std::chrono::seconds(state.StartTimeStamp)));
    } else {
        StartAnew();
    }
    m_Bonus->ResetCounter(state.CollectedBonusCount);
}

void SaveHandler::Restart(const SaveSystem::RestartSettings&) {
    StartAnew();
}

void SaveHandler::StartAnew() {
    // Stopping first matters offline: the timer is then left not started, which lets
    // TimedBonusStarter start it at the next sync.
    m_Timer->Stop();
    if (m_Timer->IsSynced()) {
        m_Timer->Start();
    }
}

}  // namespace TimedBonusSystem
