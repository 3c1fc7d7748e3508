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
    m_IsPaused = false;
    m_SessionDispatcher->InvokeOnResume(m_SessionDispatcher->GetStatus());
}

void ApplicationPauseBehaviour::OnApplicationPause(bool paused) {
    if (paused == m_IsPaused) {
        return;
    }
    m_IsPaused = paused;
    if (paused) {
        m_SessionDispatcher->OnPause();
    } else {
        m_SessionDispatcher->InvokeOnResume(m_SessionDispatcher->GetStatus());
    }
}

}  // namespace ProjectUtils
