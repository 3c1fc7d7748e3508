#pragma once

#include <memory>
#include <string_view>

#include "analytics/publisher/AnalyticController.h"
#include "frame/services/IService.h"

namespace Common::BrimbleAnalytics {

// Starts the controller with the other start-up services; events may go out once the device has
// a uuid.
class BrimbleAnalyticsService final : public ProjectUtils::IService {
public:
    static constexpr std::string_view Name = "BrimbleAnalytics";

    explicit BrimbleAnalyticsService(std::shared_ptr<AnalyticController> controller);

    std::int32_t Order() const override { return 1; }
    void Init(Completion completion) override;
    bool IsInitialized() const { return m_IsInitialized; }
    bool CouldSendEvents();

private:
    std::shared_ptr<AnalyticController> m_Controller;
    bool m_IsInitialized = false;
    bool m_HasUuid = false;
};

}  // namespace Common::BrimbleAnalytics
