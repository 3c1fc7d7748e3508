#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analytics/publisher/BrimbleValue.h"

namespace Common::BrimbleAnalytics {

class AnalyticController;

// One event being built; Send hands it to the controller once.
class AnalyticsEvent {
public:
    static constexpr std::string_view WrongKey = "empty_or_wrong";

    AnalyticsEvent(AnalyticController& controller, std::string_view key);

    // A text; nullptr is a missing value, sent as "null".
    AnalyticsEvent& Param(std::string_view key, const char* value);
    AnalyticsEvent& Param(std::string_view key, const std::string& value);
    AnalyticsEvent& Param(std::string_view key, std::int32_t value);
    AnalyticsEvent& Param(std::string_view key, float value);
    AnalyticsEvent& Param(std::string_view key, double value);
    AnalyticsEvent& Param(std::string_view key, std::int64_t value);
    // Untyped: stored unchanged.
    AnalyticsEvent& Param(std::string_view key, const BrimbleValue& value);
    void Send();

    const std::string& GetKey() const { return m_Key; }
    const BrimbleProperties& GetParameters() const { return m_Parameters; }

private:
    void Add(std::string_view key, BrimbleValue value);

    AnalyticController& m_Controller;
    std::string m_Key;
    BrimbleProperties m_Parameters;
    bool m_Sent = false;
};

}  // namespace Common::BrimbleAnalytics
