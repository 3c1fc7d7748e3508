/*
 * Fans pause and resume out to the registered handlers and derives the session status from the
 * clock reading taken at the last pause. OnPause takes that reading before any handler runs, and
 * GetStatus compares it with the current time without changing anything.
 */
#include "frame/session/SessionDispatcher.h"

#include <algorithm>

namespace ProjectUtils {

SessionDispatcher::SessionDispatcher(di::Required<platform::ILocalClock> time,
                                     std::chrono::seconds maxSuspendDuration)
    : m_Time(std::move(time)), m_MaxSuspendDuration(maxSuspendDuration) {}

void SessionDispatcher::AddHandler(ISessionHandler* handler) {
    // Null and repeated pointers are ignored; a repeated one keeps its first place in the order.
    if (handler == nullptr || std::find(m_Handlers.begin(), m_Handlers.end(), handler) != m_Handlers.end()) {
        return;
    }
    m_Handlers.push_back(handler);
}

void SessionDispatcher::RemoveHandler(ISessionHandler* handler) {
    m_Handlers.erase(std::remove(m_Handlers.begin(), m_Handlers.end(), handler), m_Handlers.end());
}

void SessionDispatcher::OnPause() {
    m_SuspendTime = m_Time->UnixSeconds();
    InvokeOnPause();
}

void SessionDispatcher::OnResume() {
    InvokeOnResume(GetStatus());
}

void SessionDispatcher::InvokeOnResume(SessionStatus status) {
    // By index: handlers are only added during start-up, but a change meanwhile must not break the walk.
    for (std::size_t i = 0; i < m_Handlers.size(); ++i) {
        m_Handlers[i]->OnResumeSession(status);
    }
}

void SessionDispatcher::InvokeOnPause() {
    for (std::size_t i = 0; i < m_Handlers.size(); ++i) {
        m_Handlers[i]->OnPauseSession();
    }
}

SessionStatus SessionDispatcher::GetStatus() const {
    // The reading is never cleared, so this status is possible only until the first OnPause.
    if (!m_SuspendTime) {
        return SessionStatus::ApplicationRestarted;
    }
    const std::chrono::seconds away{m_Time->UnixSeconds() - *m_SuspendTime};
    // With a limit of 300 s, 299 s away resumes the session, while 300 s or -1 s restarts it.
    if (away < std::chrono::seconds::zero() || away >= m_MaxSuspendDuration) {
        return SessionStatus::SessionRestarted;
    }
    return SessionStatus::SessionResumed;
}

}  // namespace ProjectUtils
