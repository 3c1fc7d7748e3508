/*
 * Keeps one routine handle beside each session task and, on a resume, decides task by task whether
 * to start it afresh.
 */
#include "frame/session/SessionTaskBehaviour.h"

#include <stdexcept>

namespace ProjectUtils {

SessionTaskBehaviour::SessionTaskBehaviour(std::vector<std::shared_ptr<ISessionTask>> tasks) {
    m_Works.reserve(tasks.size());
    for (auto& task : tasks) {
        // A null task fails here, at construction, and not on the first resume.
        if (!task) {
            throw std::invalid_argument("SessionTaskBehaviour: a session task is missing");
        }
        m_Works.push_back(Work{std::move(task), {}});
    }
}

void SessionTaskBehaviour::OnResumeSession(SessionStatus status) {
    for (Work& work : m_Works) {
        // On an application start the task is not even asked; ShouldRestartOnResume matters for
        // the other two statuses.
        if (status == SessionStatus::ApplicationRestarted || work.Task->ShouldRestartOnResume()) {
            Restart(work);
        }
    }
}

void SessionTaskBehaviour::Restart(Work& work) {
    // Without the stop, the old run would go on beside the new one once its handle is overwritten.
    if (work.Routine.IsRunning()) {
        StopRoutine(work.Routine);
    }
    work.Routine = StartRoutine(work.Task->Start());
}

}  // namespace ProjectUtils
