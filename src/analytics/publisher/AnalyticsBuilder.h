#pragma once

#include <string>
#include <string_view>

#include "analytics/publisher/AnalyticsEvent.h"

namespace Common::BrimbleAnalytics {

// Lets code report events without holding the controller: the last one made is the process-wide
// instance until it goes.
class AnalyticsBuilder {
public:
    explicit AnalyticsBuilder(AnalyticController& analyticController);
    ~AnalyticsBuilder();
    AnalyticsBuilder(const AnalyticsBuilder&) = delete;
    AnalyticsBuilder& operator=(const AnalyticsBuilder&) = delete;

    // None before one was made.
    static AnalyticsBuilder* Prepare();

    AnalyticsEvent Key(std::string_view eventKey);
    void SetUserProperty(std::string_view key, std::string value);
    void RemoveUserProperty(std::string_view key);

private:
    AnalyticController& m_Controller;
};

}  // namespace Common::BrimbleAnalytics
