/*
 * Turns attribution calls into lines of the shared record, masking the app token and event tokens
 * before they reach it. The only answer to the game is the deferred deep link, read from the
 * settings at construction and handed over during Start.
 */
#include "platform/analytics/AttributionStandIn.h"

#include <stdexcept>

namespace platform {

AttributionStandIn::AttributionStandIn(std::shared_ptr<AnalyticsRecord> record, const ISettings& settings)
    : m_Record(std::move(record)), m_DeferredDeepLink(settings.GetString(DeferredDeepLinkSetting)) {
    if (!m_Record) {
        throw std::invalid_argument("AttributionStandIn: the record is required");
    }
}

void AttributionStandIn::Start(const Config& config,
                               std::function<void(const std::string& link)> onDeferredDeepLink) {
    m_Record->Write(Service, "Start",
                    {{"appToken", AnalyticsRecord::Mask(config.AppToken)},
                     {"environment", config.Environment},
                     {"logLevel", config.LogLevel},
                     {"allowSuppressLogLevel", config.AllowSuppressLogLevel}});
    // Comes after the Start line is written, so lines caused by the callback follow it. The
    // callback runs before Start returns, and not at all when the setting is empty or no callback
    // was given.
    if (!m_DeferredDeepLink.empty() && onDeferredDeepLink) {
        onDeferredDeepLink(m_DeferredDeepLink);
    }
}

void AttributionStandIn::TrackEvent(const Event& event) {
    nlohmann::ordered_json fields = {{"token", AnalyticsRecord::Mask(event.Token)}};
    // Starts as an object so that an event without parameters writes {} and not null. A repeated
    // key keeps its last value.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& [key, value] : event.CallbackParameters) {
        parameters[key] = value;
    }
    fields["callbackParameters"] = std::move(parameters);
    // Revenue and product are left out of the line when absent, so a reader must not expect the
    // fields.
    if (event.Revenue) {
        fields["revenue"] = {{"amount", event.Revenue->Amount}, {"currency", event.Revenue->Currency}};
    }
    if (!event.ProductId.empty()) {
        fields["productId"] = event.ProductId;
    }
    m_Record->Write(Service, "TrackEvent", fields);
}

void AttributionStandIn::TrackAdRevenue(std::string_view source, double revenue, std::string_view currency,
                                        std::string_view adNetwork) {
    m_Record->Write(
        Service, "TrackAdRevenue",
        {{"source", source}, {"revenue", revenue}, {"currency", currency}, {"adNetwork", adNetwork}});
}

void AttributionStandIn::OpenDeepLink(std::string_view link) {
    // Recorded only: the desktop game has nothing to hand a deep link to.
    m_Record->Write(Service, "OpenDeepLink", {{"link", link}});
}

void AttributionStandIn::OpenStorePage(std::string_view address) {
    // Recorded, never opened.
    m_Record->Write(Service, "OpenStorePage", {{"address", address}});
}

}  // namespace platform
