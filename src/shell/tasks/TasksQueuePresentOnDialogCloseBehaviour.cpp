#include "shell/tasks/TasksQueuePresentOnDialogCloseBehaviour.h"

#include <cstdlib>
#include <typeinfo>
#include <utility>

#include <cxxabi.h>

namespace GameTasks {

TasksQueuePresentOnDialogCloseBehaviour::~TasksQueuePresentOnDialogCloseBehaviour() {
    Leave();
}

void TasksQueuePresentOnDialogCloseBehaviour::Init(
    di::Optional<TasksQueue> queue, di::Optional<GameView::DialogEventsDispatcher> dispatcher) {
    Leave();
    m_Queue = std::move(queue);
    m_Dispatcher = std::move(dispatcher);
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

}  // namespace GameTasks
