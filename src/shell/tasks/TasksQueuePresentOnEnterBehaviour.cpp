/*
 * Start, enabling and a new location all lead to Check, which tries once and, if Repeats allows,
 * leaves a routine trying until a task starts.
 */
#include "shell/tasks/TasksQueuePresentOnEnterBehaviour.h"

#include <cstdlib>
#include <typeinfo>
#include <utility>

#include <cxxabi.h>

#include "values/Assert.h"

namespace GameTasks {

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

bool TasksQueuePresentOnEnterBehaviour::TryStart() {
    if (!m_Queue->IsRunning() && !m_Location.empty() && m_Queue->WillStartNextTask(m_Location)) {
        m_Queue->StartNextTask(m_Location);
        return true;
    }
    return false;
}

void TasksQueuePresentOnEnterBehaviour::Check() {
    // A routine already going reads m_Location afresh at each try, so a new location needs no
    // second routine.
    if (TryStart() || !Repeats() || m_Repeat.IsRunning()) {
        return;
    }
    m_Repeat = StartRoutine(RepeatAtEndOfFrame());
}

engine::Routine TasksQueuePresentOnEnterBehaviour::RepeatAtEndOfFrame() {
    // Yields before trying, since Check has just failed in this frame.
    do {
        co_yield engine::EndOfFrame{};
    } while (!TryStart());
}

}  // namespace GameTasks
