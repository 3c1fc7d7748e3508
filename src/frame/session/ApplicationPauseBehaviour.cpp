#include "frame/session/ApplicationPauseBehaviour.h"

#include <stdexcept>

namespace ProjectUtils {

ApplicationPauseBehaviour::ApplicationPauseBehaviour(std::shared_ptr<SessionDispatcher> dispatcher)
    : m_SessionDispatcher(std::move(dispatcher)) {
    if (!m_SessionDispatcher) {
        throw std::invalid_argument("ApplicationPauseBehaviour: the session dispatcher is required");
    }
}

void ApplicationPauseBehaviour::Start() {
    m_IsStarted = true;
    // Paused before the first frame: the application start is the resume that ends that pause.
    if (!m_IsPaused) {
        m_SessionDispatcher->InvokeOnResume(m_SessionDispatcher->GetStatus());
    }
}

void ApplicationPauseBehaviour::OnApplicationPause(bool paused) {
    if (paused == m_IsPaused) {
        return;
    }
    m_IsPaused = paused;
    if (!m_IsStarted) {
        // No session has begun yet: handlers get nothing before the application start.
        return;
    }
    if (paused) {
        m_SessionDispatcher->OnPause();
    } else {
        m_SessionDispatcher->InvokeOnResume(m_SessionDispatcher->GetStatus());
    }
}

}  // namespace ProjectUtils
