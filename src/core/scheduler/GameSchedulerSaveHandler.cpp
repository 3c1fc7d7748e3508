#include "core/scheduler/GameSchedulerSaveHandler.h"

#include "values/Assert.h"

namespace GameCore {

GameSchedulerSaveHandler::GameSchedulerSaveHandler(std::shared_ptr<GameScheduler> scheduler)
    : m_Scheduler(std::move(scheduler)) {
    DebugUtils::Assert::IsNotNull(m_Scheduler);
}

void GameSchedulerSaveHandler::Save(SaveSystem::IWriteValueContainer& container) {
    container.SetValue(std::string(SaveKey), m_Scheduler->GetState());
}

void GameSchedulerSaveHandler::Load(const SaveSystem::IReadValueContainer& container) {
    m_Scheduler->Reset(container.GetValue<GameSchedulerState>(SaveKey));
}

void GameSchedulerSaveHandler::Restart(const SaveSystem::RestartSettings&) {
    m_Scheduler->Reset(GameSchedulerState{});
}

}  // namespace GameCore
