#pragma once

#include <memory>

#include "ui/dialogs/testing/DialogGame.h"
#include "ui/tasks/TasksQueue.h"
#include "ui/tasks/TasksQueueInstaller.h"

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
