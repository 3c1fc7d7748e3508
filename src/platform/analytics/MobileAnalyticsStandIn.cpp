/*
 * Turns calls on the mobile analytics interface into entries in a shared AnalyticsRecord, filed
 * under one service name. The settings are read once, in the constructor, so later changes to them
 * do not reach an existing object. The dependency check is the one call that answers back, either
 * directly or through the scheduler.
 */
#include "platform/analytics/MobileAnalyticsStandIn.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

MobileAnalyticsStandIn::MobileAnalyticsStandIn(std::shared_ptr<AnalyticsRecord> record,
                                               const ISettings& settings, Scheduler scheduler)
    : m_Record(std::move(record)),
      m_Scheduler(std::move(scheduler)),
      m_Available(settings.GetBool(AvailableSetting, true)),
      m_Delay(std::max(0, settings.GetInt(DelaySetting, 0))),
      m_ApiKey(settings.GetString(ApiKeySetting)) {
    // Checked here because the other methods use the record without testing it.
    if (!m_Record) {
        throw std::invalid_argument("MobileAnalyticsStandIn: the record is required");
    }
}

void MobileAnalyticsStandIn::CheckDependencies(std::function<void(bool available)> onResult) {
    m_Record->Write(Service, "CheckDependencies", {{"available", m_Available}, {"delaySeconds", m_Delay}});
    if (!onResult) {
        return;
    }
    // The copy lets the scheduled call do without this object, which may be gone by the time it
    // runs.
    const bool available = m_Available;
    // Without a scheduler the answer comes at once, inside this call, even when the delay is 3
    // seconds.
    if (m_Delay <= 0 || !m_Scheduler) {
        onResult(available);
        return;
    }
    m_Scheduler(m_Delay, [onResult = std::move(onResult), available] { onResult(available); });
}

void MobileAnalyticsStandIn::LogEvent(std::string_view eventName, const Parameters& parameters) {
    // Starting from an explicit array makes an event without parameters show [] and not null.
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (const auto& [name, value] : parameters) {
        nlohmann::ordered_json parameter = {{"name", name}};
        // The key names the type held: 5 as an int64 gives "long": 5, while 5.0 gives "double".
        // The last branch relies on Value having just three alternatives.
        if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            parameter["long"] = *integer;
        } else if (const auto* real = std::get_if<double>(&value)) {
            parameter["double"] = *real;
        } else {
            parameter["string"] = std::get<std::string>(value);
        }
        values.push_back(std::move(parameter));
    }
    m_Record->Write(Service, "LogEvent", {{"event", eventName}, {"parameters", values}});
}

void MobileAnalyticsStandIn::SetUserProperty(std::string_view name, std::string_view value) {
    m_Record->Write(Service, "SetUserProperty", {{"name", name}, {"value", value}});
}

void MobileAnalyticsStandIn::SetUserProperties(const Properties& properties) {
    std::vector<nlohmann::ordered_json> lines;
    lines.reserve(properties.size());
    for (const auto& [name, value] : properties) {
        lines.push_back({{"name", name}, {"value", value}});
    }
    // Uses the name of the single call, so a batch of two properties reads as two SetUserProperty
    // entries.
    m_Record->WriteAll(Service, "SetUserProperty", lines);
}

void MobileAnalyticsStandIn::SetLogLevel(std::string_view level) {
    m_Record->Write(Service, "SetLogLevel", {{"level", level}});
}

}  // namespace platform
