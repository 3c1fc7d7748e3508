/*
 * Passes session changes to the controller once the service has started: a pause saves, a restart
 * closes the old session and opens the next, and other resumes do nothing.
 */
#include "analytics/publisher/BrimbleAnalyticsSessionHandler.h"

namespace Common::BrimbleAnalytics {

BrimbleAnalyticsSessionHandler::BrimbleAnalyticsSessionHandler(
    std::shared_ptr<BrimbleAnalyticsService> service, std::shared_ptr<AnalyticController> controller)
    : m_Service(std::move(service)), m_Controller(std::move(controller)) {}

void BrimbleAnalyticsSessionHandler::OnResumeSession(ProjectUtils::SessionStatus status) {
    if (status != ProjectUtils::SessionStatus::SessionRestarted || !m_Service->IsInitialized()) {
        return;
    }
    // The order matters: start_session must follow the increase to carry the new number.
    m_Controller->SendLastSessionTime();
    m_Controller->IncreaseSessionId();
    m_Controller->SendStartSession();
}

void BrimbleAnalyticsSessionHandler::OnPauseSession() {
    if (m_Service->IsInitialized()) {
        m_Controller->SaveOnExit();
    }
}

}  // namespace Common::BrimbleAnalytics
