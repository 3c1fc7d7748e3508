/*
 * Passes game events and user properties to the analytics controller, with names and keys turned
 * to snake case. An event needs the service started and a uuid known, and is dropped otherwise; a
 * user property needs just the started service. Event values keep their number or bool type where
 * the library has one, while user properties are stored as text.
 */
#include "analytics/publisher/BrimbleAnalyticsReporter.h"

#include <fmt/format.h>

#include "analytics/publisher/AnalyticsEvent.h"
#include "analytics/publisher/BrimbleAnalyticsUtils.h"

namespace Common::BrimbleAnalytics {

BrimbleAnalyticsReporter::BrimbleAnalyticsReporter(std::shared_ptr<BrimbleAnalyticsService> service,
                                                   std::shared_ptr<AnalyticController> controller)
    : m_Service(std::move(service)),
      m_Controller(std::move(controller)),
      m_Networks{std::string(BrimbleAnalyticsService::Name)} {}

BrimbleValue BrimbleAnalyticsReporter::ToValue(const Statistics::UserPropValue& value) {
    return std::visit(
        [](const auto& v) -> BrimbleValue {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> ||
                          std::is_same_v<T, std::int64_t> || std::is_same_v<T, double> ||
                          std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, std::uint32_t>) {
                // Widened because the upper half of the range, such as 4,000,000,000, does not fit
                // in an int32.
                return static_cast<std::int64_t>(v);
            } else {
                // What is left, such as a Decimal, goes as text: 12.5 becomes a string, not a
                // double.
                return ToText(v);
            }
        },
        value);
}

std::string BrimbleAnalyticsReporter::ToText(const Statistics::UserPropValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Statistics::Decimal>) {
                return v.ToString();
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                // Needs its own branch, as fmt would write true and false in lower case.
                return v ? "True" : "False";
            } else {
                // This format ignores the locale, so 0.25 keeps its point everywhere.
                return fmt::format("{}", v);
            }
        },
        value);
}

void BrimbleAnalyticsReporter::LogEvent(const Statistics::NetworkList& networks, std::string_view eventName,
                                        const Statistics::IReporter::Parameters* parameters) {
    if (!m_Service->CouldSendEvents()) {
        return;
    }
    AnalyticsEvent event(*m_Controller, BrimbleAnalyticsUtils::ToSnakeCase(eventName));
    // A null pointer means an event without parameters; it is still sent.
    if (parameters != nullptr) {
        for (const auto& [key, value] : *parameters) {
            event.Param(BrimbleAnalyticsUtils::ToSnakeCase(key), ToValue(value));
        }
    }
    event.Send();
}

void BrimbleAnalyticsReporter::SetUserProps(const Statistics::NetworkList& networks,
                                            const Statistics::UserProps& props) {
    if (!m_Service->IsInitialized()) {
        return;
    }
    for (const auto& [key, value] : props) {
        m_Controller->SetUserProperty(BrimbleAnalyticsUtils::ToSnakeCase(key), ToText(value));
    }
}

}  // namespace Common::BrimbleAnalytics
