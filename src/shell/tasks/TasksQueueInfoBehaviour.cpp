/*
 * Shows the running task and the first waiting one on two labels, read afresh from the queue each
 * second. The refresh routine belongs to one enabled period: enabling starts it and disabling
 * stops it, so turning the component off and on doesn't pile up routines.
 */
#include "shell/tasks/TasksQueueInfoBehaviour.h"

#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/widgets/Text.h"
#include "shell/tasks/DialogTask.h"

namespace GameTasks {

void TasksQueueInfoBehaviour::SetLabels(engine::widgets::Text* runningTask,
                                        engine::widgets::Text* queuedTask) {
    m_RunningTask = runningTask;
    m_QueuedTask = queuedTask;
}

std::string TasksQueueInfoBehaviour::Describe(const ITask& task) {
    const char* mangled = typeid(task).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc and leaves it to the caller; name already has
    // a copy, and freeing null after a failure does nothing.
    std::free(demangled);
    // The class's own name, without its namespaces.
    if (auto colon = name.rfind("::"); colon != std::string::npos) {
        // "GameTasks::DialogTask" has its last "::" at 9, so the text from 11 on, "DialogTask", is
        // kept.
        name = name.substr(colon + 2);
    }
    if (auto* dialog = dynamic_cast<const DialogTask*>(&task)) {
        name += "(" + dialog->DialogName() + ")";
    }
    return name;
}

void TasksQueueInfoBehaviour::Start() {
    Refresh();
}

void TasksQueueInfoBehaviour::OnEnable() {
    StartRoutine(RefreshEverySecond());
}

void TasksQueueInfoBehaviour::OnDisable() {
    // Disabling alone leaves routines running; the next enabling starts the refresh again.
    StopAllRoutines();
}

engine::Routine TasksQueueInfoBehaviour::RefreshEverySecond() {
    while (true) {
        // Comes before the wait, so the labels are current on enabling and not a second later.
        Refresh();
        co_yield engine::WaitForSecondsRealtime{1.0f};
    }
}

void TasksQueueInfoBehaviour::Refresh() {
    std::string running(Nothing);
    std::string queued(Nothing);
    if (m_Queue) {
        if (std::shared_ptr<ITask> task = m_Queue->RunningTask()) {
            running = Describe(*task);
        }
        for (const std::shared_ptr<ITask>& task : *m_Queue) {
            if (!task->DoNotRemove()) {
                queued = Describe(*task);
                break;
            }
        }
    }
    // Either label may be missing; the other is still updated.
    if (m_RunningTask) {
        m_RunningTask->SetText(running);
    }
    if (m_QueuedTask) {
        m_QueuedTask->SetText(queued);
    }
}

}  // namespace GameTasks
