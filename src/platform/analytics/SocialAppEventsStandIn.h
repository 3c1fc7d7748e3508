#pragma once

#include <memory>
#include <string>

#include "platform/Settings.h"
#include "platform/analytics/AnalyticsRecord.h"
#include "platform/analytics/ISocialAppEvents.h"

namespace platform {

// Writes what the social network's app-events service would receive; sends nothing. It is
// initialised as soon as it is started.
class SocialAppEventsStandIn final : public ISocialAppEvents {
public:
    static constexpr std::string_view Service = "SocialAppEvents";
    static constexpr std::string_view AppIdSetting = "FacebookAppId";

    SocialAppEventsStandIn(std::shared_ptr<AnalyticsRecord> record, const ISettings& settings);

    void Init(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return m_IsInitialized; }
    void ActivateApp() override;
    void LogAppEvent(std::string_view eventName, const nlohmann::ordered_json& parameters) override;
    void LogPurchase(double amount, std::string_view currency) override;
    std::string AppId() const override { return m_AppId; }

private:
    std::shared_ptr<AnalyticsRecord> m_Record;
    std::string m_AppId;
    bool m_IsInitialized = false;
};

}  // namespace platform
