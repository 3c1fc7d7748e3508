#pragma once

#include <memory>

#include "shell/dialogs/testing/DialogGame.h"
#include "shell/tasks/TasksQueue.h"
#include "shell/tasks/TasksQueueInstaller.h"

namespace GameView::Testing {

// The dialogs as the game installs them, with the game's tasks queue.
class TaskDialogGame : public DialogGame {
public:
    TaskDialogGame() {
        Container.Install<GameTasks::TasksQueueInstaller>();
        Queue = Container.Resolve<GameTasks::TasksQueue>();
    }

    std::shared_ptr<GameTasks::TasksQueue> Queue;
};

}  // namespace GameView::Testing
