/*
 * Bridges the save system and the scheduler: loading and restarting both go through
 * GameScheduler::Reset, which replaces the timers held.
 */
#include "core/scheduler/GameSchedulerSaveHandler.h"

#include "values/Assert.h"

namespace GameCore {

GameSchedulerSaveHandler::GameSchedulerSaveHandler(std::shared_ptr<GameScheduler> scheduler)
    : m_Scheduler(std::move(scheduler)) {
    DebugUtils::Assert::IsNotNull(m_Scheduler);
}

void GameSchedulerSaveHandler::SetState(const std::optional<GameSchedulerState>& state) {
    // No saved state counts as a default one, so old timers do not survive the load.
    m_Scheduler->Reset(state.value_or(GameSchedulerState{}));
}

void GameSchedulerSaveHandler::Restart(const SaveSystem::RestartSettings&) {
    m_Scheduler->Reset(GameSchedulerState{});
}

}  // namespace GameCore
