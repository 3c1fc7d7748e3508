#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/TasksQueue.h"

namespace GameTasks {

// Opens a dialog when its turn in the tasks queue comes, behind the open dialogs and the tasks
// waiting before it.
class TaskDialogManager {
public:
    using Inject = di::Deps<GameView::DialogManager, TasksQueue>;

    TaskDialogManager(std::shared_ptr<GameView::DialogManager> dialogManager,
                      std::shared_ptr<TasksQueue> tasksQueue);

    void Open(const std::string& name);

private:
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::shared_ptr<TasksQueue> m_TasksQueue;
};

}  // namespace GameTasks
