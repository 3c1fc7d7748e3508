#pragma once

#include <memory>

#include "analytics/publisher/AnalyticController.h"
#include "analytics/publisher/BrimbleAnalyticsService.h"
#include "frame/session/ISessionHandler.h"

namespace Common::BrimbleAnalytics {

// A restarted session starts a new session number; every pause saves the library's files.
class BrimbleAnalyticsSessionHandler final : public ProjectUtils::ISessionHandler {
public:
    BrimbleAnalyticsSessionHandler(std::shared_ptr<BrimbleAnalyticsService> service,
                                   std::shared_ptr<AnalyticController> controller);

    void OnResumeSession(ProjectUtils::SessionStatus status) override;
    void OnPauseSession() override;

private:
    std::shared_ptr<BrimbleAnalyticsService> m_Service;
    std::shared_ptr<AnalyticController> m_Controller;
};

}  // namespace Common::BrimbleAnalytics
