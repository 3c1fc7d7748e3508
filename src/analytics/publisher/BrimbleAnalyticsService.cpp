/*
 * Starts the controller and tells whether events may go out, which takes both a finished Init and
 * a non-empty uuid.
 */
#include "analytics/publisher/BrimbleAnalyticsService.h"

namespace Common::BrimbleAnalytics {

BrimbleAnalyticsService::BrimbleAnalyticsService(std::shared_ptr<AnalyticController> controller)
    : m_Controller(std::move(controller)) {}

void BrimbleAnalyticsService::Init(Completion completion) {
    m_Controller->Init();
    m_IsInitialized = true;
    if (completion) {
        completion(*this);
    }
}

bool BrimbleAnalyticsService::CouldSendEvents() {
    if (!m_IsInitialized) {
        return false;
    }
    // Once a uuid is seen the answer is kept, and the settings are not asked for again.
    if (!m_HasUuid) {
        m_HasUuid = !m_Controller->GetRequestSettingsDto().Uuid.empty();
    }
    return m_HasUuid;
}

}  // namespace Common::BrimbleAnalytics
