/*
 * Turns a request to open a dialog into a queued task of default priority, then reports the Global
 * location at once. If nothing is running, that report may start a ready task, though not
 * necessarily this one; otherwise the dialog waits for later reports.
 */
#include "shell/tasks/TaskDialogManager.h"

#include <utility>

#include "shell/tasks/DialogTask.h"
#include "shell/tasks/TasksLocation.h"
#include "shell/tasks/TasksPriority.h"
#include "values/Assert.h"

namespace GameTasks {

TaskDialogManager::TaskDialogManager(std::shared_ptr<GameView::DialogManager> dialogManager,
                                     std::shared_ptr<TasksQueue> tasksQueue)
    : m_DialogManager(std::move(dialogManager)), m_TasksQueue(std::move(tasksQueue)) {
    DebugUtils::Assert::IsTrue(m_DialogManager != nullptr);
    DebugUtils::Assert::IsTrue(m_TasksQueue != nullptr);
}

void TaskDialogManager::Open(const std::string& name) {
    m_TasksQueue->AddTask(std::make_shared<DialogTask>(m_DialogManager, name, TasksPriority::Default));
    m_TasksQueue->StartNextTask(TasksLocation::Global);
}

}  // namespace GameTasks
