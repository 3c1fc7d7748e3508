/*
 * Records app-events calls in a shared AnalyticsRecord and keeps the app id read from the settings
 * at construction. Init completes within the call itself, so its callback runs before it returns.
 * The event methods do not look at the initialised flag, so calls made before Init are recorded
 * too.
 */
#include "platform/analytics/SocialAppEventsStandIn.h"

#include <stdexcept>

namespace platform {

SocialAppEventsStandIn::SocialAppEventsStandIn(std::shared_ptr<AnalyticsRecord> record,
                                               const ISettings& settings)
    : m_Record(std::move(record)), m_AppId(settings.GetString(AppIdSetting)) {
    if (!m_Record) {
        throw std::invalid_argument("SocialAppEventsStandIn: the record is required");
    }
}

void SocialAppEventsStandIn::Init(std::function<void()> onInitialized) {
    m_Record->Write(Service, "Init", {{"appId", AnalyticsRecord::Mask(m_AppId)}});
    // Set before the callback, so code run from there already sees IsInitialized return true.
    m_IsInitialized = true;
    if (onInitialized) {
        onInitialized();
    }
}

void SocialAppEventsStandIn::ActivateApp() {
    m_Record->Write(Service, "ActivateApp", nlohmann::ordered_json::object());
}

void SocialAppEventsStandIn::LogAppEvent(std::string_view eventName,
                                         const nlohmann::ordered_json& parameters) {
    m_Record->Write(Service, "LogAppEvent", {{"event", eventName}, {"parameters", parameters}});
}

void SocialAppEventsStandIn::LogPurchase(double amount, std::string_view currency) {
    m_Record->Write(Service, "LogPurchase", {{"amount", amount}, {"currency", currency}});
}

}  // namespace platform
