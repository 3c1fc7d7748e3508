#pragma once

#include "shell/tasks/TasksQueuePresentOnEnterBehaviour.h"

namespace GameTasks {

// The same, with a single try each time.
class TasksQueuePresentOnEnterSingleBehaviour : public TasksQueuePresentOnEnterBehaviour {
protected:
    bool Repeats() const override { return false; }
};

}  // namespace GameTasks
