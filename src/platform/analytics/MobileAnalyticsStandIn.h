#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Settings.h"
#include "platform/analytics/AnalyticsRecord.h"
#include "platform/analytics/IMobileAnalytics.h"

namespace platform {

// Writes what the mobile analytics service would receive; sends nothing. The dependency check
// answers by the settings: its outcome (available unless "MobileAnalyticsDependenciesAvailable"
// is false) after "MobileAnalyticsDependencyCheckDelay" seconds (at once by default).
class MobileAnalyticsStandIn final : public IMobileAnalytics {
public:
    static constexpr std::string_view Service = "MobileAnalytics";
    static constexpr std::string_view AvailableSetting = "MobileAnalyticsDependenciesAvailable";
    static constexpr std::string_view DelaySetting = "MobileAnalyticsDependencyCheckDelay";
    static constexpr std::string_view ApiKeySetting = "MobileAnalyticsApiKey";
    // Runs a call after that many seconds on the main thread.
    using Scheduler = std::function<void(double seconds, std::function<void()> call)>;

    MobileAnalyticsStandIn(std::shared_ptr<AnalyticsRecord> record, const ISettings& settings,
                           Scheduler scheduler);

    void CheckDependencies(std::function<void(bool available)> onResult) override;
    void LogEvent(std::string_view eventName, const Parameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    // The same lines, written together.
    void SetUserProperties(const Properties& properties) override;
    void SetLogLevel(std::string_view level) override;
    std::string ApiKey() const override { return m_ApiKey; }

private:
    std::shared_ptr<AnalyticsRecord> m_Record;
    Scheduler m_Scheduler;
    bool m_Available = true;
    double m_Delay = 0;
    std::string m_ApiKey;
};

}  // namespace platform
