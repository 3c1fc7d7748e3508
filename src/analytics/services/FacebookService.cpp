/*
 * Starts the social client and activates the app from two places, the client's start callback and
 * a session resume, with the pause flag shared between them.
 */
#include "analytics/services/FacebookService.h"

#include <stdexcept>

namespace Statistics {

FacebookService::FacebookService(std::shared_ptr<platform::ISocialAppEvents> client)
    : m_Client(std::move(client)) {
    if (!m_Client) {
        throw std::invalid_argument("FacebookService: the client is required");
    }
}

void FacebookService::Init(Completion completion) {
    m_Client->Init([this] { OnInitialized(); });
    if (completion) {
        completion(*this);
    }
}

void FacebookService::OnInitialized() {
    // A client that comes up during a pause is not activated here; the next OnResumeSession does
    // it.
    if (m_Client->IsInitialized() && !m_IsPaused) {
        m_Client->ActivateApp();
    }
}

void FacebookService::OnResumeSession(ProjectUtils::SessionStatus) {
    m_IsPaused = false;
    if (m_Client->IsInitialized()) {
        m_Client->ActivateApp();
    }
}

void FacebookService::OnPauseSession() {
    m_IsPaused = true;
}

}  // namespace Statistics
