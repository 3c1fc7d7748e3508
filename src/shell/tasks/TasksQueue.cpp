/*
 * Keeps the waiting tasks sorted as they are added, so a search from the front meets the highest
 * priority first and, within one priority, the oldest. Starting a task makes it the running one,
 * and its end is not announced: the queue learns of it by asking the task at the next call.
 */
#include "shell/tasks/TasksQueue.h"

#include <algorithm>
#include <utility>

#include "shell/tasks/DialogTask.h"
#include "values/Assert.h"

namespace GameTasks {

// The strict comparison puts a newcomer behind its equals: with priorities 1, 0, 0, -1 waiting, a
// new 0 gets index 3.
std::ptrdiff_t TasksQueue::FindInsertPlace(int priority) const {
    for (std::size_t i = 0; i < m_Tasks.size(); ++i) {
        if (m_Tasks[i]->Priority() < priority) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return NotFound;
}

void TasksQueue::AddTask(std::shared_ptr<ITask> newTask) {
    DebugUtils::Assert::IsTrue(newTask != nullptr);
    if (!newTask) {
        return;
    }
    const std::ptrdiff_t place = FindInsertPlace(newTask->Priority());
    if (place == NotFound) {
        m_Tasks.push_back(std::move(newTask));
    } else {
        m_Tasks.insert(m_Tasks.begin() + place, std::move(newTask));
    }
}

std::ptrdiff_t TasksQueue::FindReady(std::string_view location) const {
    for (std::size_t i = 0; i < m_Tasks.size(); ++i) {
        if (m_Tasks[i]->IsReady(location)) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return NotFound;
}

void TasksQueue::StartNextTask(std::string_view location) {
    if (IsRunning()) {
        return;
    }
    const std::ptrdiff_t index = FindReady(location);
    if (index == NotFound) {
        m_RunningTask = nullptr;
        return;
    }
    // Stored before Start, so a report made from inside Start finds this task running, unless it
    // already counts as completed.
    m_RunningTask = m_Tasks[static_cast<std::size_t>(index)];
    if (!m_RunningTask->DoNotRemove()) {
        // Removed before Start too, because Start may change the queue and make the index stale.
        m_Tasks.erase(m_Tasks.begin() + index);
    }
    // Keep it alive through a Start that replaces the running task or clears the queue.
    std::shared_ptr<ITask> task = m_RunningTask;
    task->Start(location);
}

bool TasksQueue::WillStartNextTask(std::string_view location) const {
    return !IsRunning() && FindReady(location) != NotFound;
}

bool TasksQueue::IsRunning() const {
    return m_RunningTask && !m_RunningTask->IsCompleted();
}

std::shared_ptr<ITask> TasksQueue::RunningTask() const {
    return IsRunning() ? m_RunningTask : nullptr;
}

// Touches the waiting tasks only; a running task goes on and still blocks the next one.
void TasksQueue::ClearNotPermanentTasks() {
    std::erase_if(m_Tasks, [](const std::shared_ptr<ITask>& task) { return !task->DoNotRemove(); });
}

void TasksQueue::RemoveDialogsWithName(std::string_view name) {
    std::erase_if(m_Tasks, [name](const std::shared_ptr<ITask>& task) {
        auto* dialog = dynamic_cast<const DialogTask*>(task.get());
        return dialog && dialog->DialogName() == name;
    });
}

bool TasksQueue::HasDialogWithName(std::string_view name) const {
    return std::any_of(m_Tasks.begin(), m_Tasks.end(), [name](const std::shared_ptr<ITask>& task) {
        auto* dialog = dynamic_cast<const DialogTask*>(task.get());
        return dialog && dialog->DialogName() == name;
    });
}

}  // namespace GameTasks
