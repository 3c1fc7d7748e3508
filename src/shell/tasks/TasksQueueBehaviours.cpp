/*
 * Ties screen events to the tasks queue: a refresh, a closed dialog or the entry to a screen
 * becomes a report of that component's location, and the queue picks the task. Reports are skipped
 * while a task runs, and routines carry the later tries over to following frames. The queue is
 * optional, so the event paths test it for null before using it.
 */
#include "shell/tasks/TasksQueueBehaviours.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "engine/widgets/Text.h"
#include "shell/tasks/DialogTask.h"
#include "values/Assert.h"

namespace GameTasks {

// ---- on every refresh ----

void TasksQueuePresenterBehaviour::Init(di::Optional<TasksQueue> queue,
                                        di::Optional<ProjectUtils::IUpdateDispatcher> dispatcher) {
    m_Queue = std::move(queue);
    m_Dispatcher = std::move(dispatcher);
}

void TasksQueuePresenterBehaviour::Check() {
    if (!m_Queue) {
        return;
    }
    if (!m_Queue->IsRunning()) {
        m_Queue->StartNextTask(m_Location);
    }
    // Asked again because the report may have started nothing, or a task that completed at once;
    // then there is nothing to wait for.
    if (m_Queue->IsRunning() && IsActiveAndEnabled()) {
        StartRoutine(WaitAndCheck());
    }
}

engine::Routine TasksQueuePresenterBehaviour::WaitAndCheck() {
    // A named wait: g++ 12 destroys a temporary holding a shared pointer twice in a co_yield.
    engine::WaitWhile running{[queue = m_Queue] { return queue->IsRunning(); }};
    co_yield std::move(running);
    // Starts the next ready task and waits again, so a chain of tasks needs no refresh in between;
    // it ends when nothing is left running.
    Check();
}

// ---- on dialog close ----

TasksQueuePresentOnDialogCloseBehaviour::~TasksQueuePresentOnDialogCloseBehaviour() {
    // The dispatcher holds a plain pointer to this component, which must not outlive it.
    Leave();
}

void TasksQueuePresentOnDialogCloseBehaviour::Init(
    di::Optional<TasksQueue> queue, di::Optional<GameView::DialogEventsDispatcher> dispatcher) {
    // Must come before the new dispatcher is stored, as the old one can't be reached afterwards.
    Leave();
    m_Queue = std::move(queue);
    m_Dispatcher = std::move(dispatcher);
    // An OnEnable that ran before Init had no dispatcher to register with, so an active component
    // registers here.
    if (m_Dispatcher && IsActiveAndEnabled()) {
        m_Dispatcher->AddHandler(this);
    }
}

void TasksQueuePresentOnDialogCloseBehaviour::Leave() {
    if (m_Dispatcher) {
        m_Dispatcher->RemoveHandler(this);
    }
}

void TasksQueuePresentOnDialogCloseBehaviour::OnEnable() {
    if (m_Dispatcher) {
        m_Dispatcher->AddHandler(this);
    }
}

void TasksQueuePresentOnDialogCloseBehaviour::OnDisable() {
    Leave();
}

void TasksQueuePresentOnDialogCloseBehaviour::OnClose() {
    if (m_Queue && !m_Queue->IsRunning()) {
        m_Queue->StartNextTask(m_Location);
    }
}

// ---- on entry ----

void TasksQueuePresentOnEnterBehaviour::SetLocation(std::string location) {
    DebugUtils::Assert::IsNotEmpty(location);
    m_Location = std::move(location);
    if (IsActiveAndEnabled() && m_Queue) {
        Check();
    }
}

void TasksQueuePresentOnEnterBehaviour::Start() {
    if (IsActiveAndEnabled() && m_Queue) {
        Check();
    }
}

void TasksQueuePresentOnEnterBehaviour::OnEnable() {
    if (m_Queue) {
        Check();
    }
}

// Needs a queue; the callers check that. StartNextTask returns nothing, so WillStartNextTask is
// asked first to learn the result, and a task's IsReady is therefore called twice in one try.
bool TasksQueuePresentOnEnterBehaviour::TryStart() {
    if (!m_Queue->IsRunning() && !m_Location.empty() && m_Queue->WillStartNextTask(m_Location)) {
        m_Queue->StartNextTask(m_Location);
        return true;
    }
    return false;
}

void TasksQueuePresentOnEnterBehaviour::Check() {
    // The first try is immediate. The handle keeps a single repeat going when, say, OnEnable and
    // Start both fail in turn.
    if (TryStart() || !Repeats() || m_Repeat.IsRunning()) {
        return;
    }
    m_Repeat = StartRoutine(RepeatAtEndOfFrame());
}

engine::Routine TasksQueuePresentOnEnterBehaviour::RepeatAtEndOfFrame() {
    do {
        // Reads the location anew on each pass, so a changed one is picked up by the repeat
        // already running.
        co_yield engine::EndOfFrame{};
    } while (!TryStart());
}

// ---- diagnostics ----

void TasksQueueInfoBehaviour::SetLabels(engine::widgets::Text* runningTask,
                                        engine::widgets::Text* queuedTask) {
    m_RunningTask = runningTask;
    m_QueuedTask = queuedTask;
}

std::string TasksQueueInfoBehaviour::Describe(const ITask& task) {
    // ITask is polymorphic, so this names the task's actual class, not ITask.
    const char* mangled = typeid(task).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // The class's own name, without its namespaces.
    if (auto colon = name.rfind("::"); colon != std::string::npos) {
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

engine::Routine TasksQueueInfoBehaviour::RefreshEverySecond() {
    while (true) {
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
            // Permanent tasks are passed over: they stay queued even when they have nothing to do
            // and would hide what really waits.
            if (!task->DoNotRemove()) {
                queued = Describe(*task);
                break;
            }
        }
    }
    if (m_RunningTask) {
        m_RunningTask->SetText(running);
    }
    if (m_QueuedTask) {
        m_QueuedTask->SetText(queued);
    }
}

}  // namespace GameTasks
