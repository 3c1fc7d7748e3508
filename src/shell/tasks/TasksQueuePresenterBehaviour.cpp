#include "shell/tasks/TasksQueuePresenterBehaviour.h"

#include <cstdlib>
#include <typeinfo>
#include <utility>

#include <cxxabi.h>

namespace GameTasks {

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
    // One wait at a time: a post while a task runs would otherwise add a wait each time.
    if (m_Queue->IsRunning() && IsActiveAndEnabled() && !m_Wait.IsRunning()) {
        m_Wait = StartRoutine(WaitAndCheck());
    }
}

engine::Routine TasksQueuePresenterBehaviour::WaitAndCheck() {
    do {
        // A named wait: g++ 12 destroys a temporary holding a shared pointer twice in a co_yield.
        engine::WaitWhile running{[queue = m_Queue] { return queue->IsRunning(); }};
        co_yield std::move(running);
        if (!m_Queue->IsRunning()) {
            m_Queue->StartNextTask(m_Location);
        }
    } while (m_Queue->IsRunning() && IsActiveAndEnabled());
}

}  // namespace GameTasks
