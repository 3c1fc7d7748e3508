#include "analytics/publisher/AnalyticsEvent.h"

#include <fmt/format.h>

#include "analytics/publisher/AnalyticController.h"
#include "analytics/publisher/Tools.h"
#include "engine/Log.h"

namespace Common::BrimbleAnalytics {

AnalyticsEvent::AnalyticsEvent(AnalyticController& controller, std::string_view key)
    : m_Controller(controller), m_Key(Tools::IsKeyHasUpperCase(key) ? WrongKey : key) {}

void AnalyticsEvent::Add(std::string_view key, BrimbleValue value) {
    const std::string_view checked = Tools::IsKeyHasUpperCase(key) ? WrongKey : key;
    // A report never fails towards the feature: the second value of a key is dropped, not thrown.
    if (!m_Parameters.Emplace(checked, std::move(value)).second) {
        engine::Log::Error(fmt::format(
            "[AnalyticsEvent] The property {} is already set, the new value is dropped", checked));
    }
}

AnalyticsEvent& AnalyticsEvent::Param(std::string_view key, const char* value) {
    if (value == nullptr) {
        engine::Log::Error(fmt::format("[AnalyticsEvent] Value cannot be null: {}", key));
        Add(key, std::string("null"));
        return *this;
    }
    return Param(key, std::string(value));
}

AnalyticsEvent& AnalyticsEvent::Param(std::string_view key, const std::string& value) {
    const std::string_view cut = FirstCharacters(value, MaxSentTextLength);
    if (cut.size() < value.size()) {
        engine::Log::Error(fmt::format(
            "[AnalyticsEvent] The value of the property {} is too long, it is truncated to 1024 characters",
            key));
    }
    Add(key, std::string(cut));
    return *this;
}

AnalyticsEvent& AnalyticsEvent::Param(std::string_view key, std::int32_t value) {
    Add(key, value);
    return *this;
}

AnalyticsEvent& AnalyticsEvent::Param(std::string_view key, float value) {
    Add(key, value);
    return *this;
}

AnalyticsEvent& AnalyticsEvent::Param(std::string_view key, double value) {
    Add(key, value);
    return *this;
}

AnalyticsEvent& AnalyticsEvent::Param(std::string_view key, std::int64_t value) {
    Add(key, value);
    return *this;
}

AnalyticsEvent& AnalyticsEvent::Param(std::string_view key, const BrimbleValue& value) {
    Add(key, value);
    return *this;
}

void AnalyticsEvent::Send() {
    if (m_Sent) {
        engine::Log::Error(fmt::format("this event with key: {} already sent", m_Key));
        return;
    }
    m_Sent = true;
    m_Controller.SendEvent(m_Key, m_Parameters);
}

}  // namespace Common::BrimbleAnalytics
