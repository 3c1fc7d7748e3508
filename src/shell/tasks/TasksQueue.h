#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "shell/tasks/ITask.h"

namespace GameTasks {

// The one queue of waiting tasks of the application, by priority and then arrival. It starts
// nothing by itself: a reported location starts the first task ready for it, unless a task runs.
class TasksQueue {
public:
    static constexpr std::ptrdiff_t NotFound = -1;

    // Before the first queued task of a lower priority; no duplicate check.
    void AddTask(std::shared_ptr<ITask> newTask);
    void StartNextTask(std::string_view location);
    bool WillStartNextTask(std::string_view location) const;

    bool IsRunning() const;
    // The running task while IsRunning, else null.
    std::shared_ptr<ITask> RunningTask() const;
    bool HasTasks() const { return !m_Tasks.empty(); }
    void ClearNotPermanentTasks();
    // A queued dialog task (or one derived from it) for that dialog.
    bool HasDialogWithName(std::string_view name) const;
    // Drops every queued dialog task (or one derived from it) for that dialog.
    void RemoveDialogsWithName(std::string_view name);

    // The queued tasks in queue order.
    const std::vector<std::shared_ptr<ITask>>& Tasks() const { return m_Tasks; }
    auto begin() const { return m_Tasks.begin(); }
    auto end() const { return m_Tasks.end(); }

private:
    std::ptrdiff_t FindReady(std::string_view location) const;
    std::ptrdiff_t FindInsertPlace(int priority) const;

    std::vector<std::shared_ptr<ITask>> m_Tasks;
    std::shared_ptr<ITask> m_RunningTask;
};

}  // namespace GameTasks
