#pragma once

namespace GameTasks {

// The priorities the game gives its tasks.
struct TasksPriority {
    static constexpr int Tutorial = 1;
    static constexpr int Default = 0;
    static constexpr int Low = -1;
};

}  // namespace GameTasks
