#pragma once

#include <memory>

#include "core/loop/GameLoop.h"
#include "di/Deps.h"
#include "shell/tasks/TasksQueue.h"

namespace GameView {

// A life that has ended is warned of nothing: the warnings it queued are dropped with it.
class AlertsGameOverHandler final : public GameCore::GameLoop::IGameOverHandler {
public:
    using Inject = di::Deps<GameTasks::TasksQueue>;
    explicit AlertsGameOverHandler(std::shared_ptr<GameTasks::TasksQueue> queue);

    void OnGameOver() override;

private:
    std::shared_ptr<GameTasks::TasksQueue> m_Queue;
};

}  // namespace GameView
