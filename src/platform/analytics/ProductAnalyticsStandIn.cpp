/*
 * Forwards product-analytics calls to a shared AnalyticsRecord, one entry per call, with the
 * arguments as named JSON fields. No state is kept between calls, so nothing here requires Start
 * to come before the events. The constructor refuses a null record, which is why the methods use
 * it unchecked.
 */
#include "platform/analytics/ProductAnalyticsStandIn.h"

#include <stdexcept>

namespace platform {

ProductAnalyticsStandIn::ProductAnalyticsStandIn(std::shared_ptr<AnalyticsRecord> record)
    : m_Record(std::move(record)) {
    if (!m_Record) {
        throw std::invalid_argument("ProductAnalyticsStandIn: the record is required");
    }
}

void ProductAnalyticsStandIn::Start(std::string_view apiKey, bool trackSessionEvents) {
    // The key goes through Mask before it reaches the record; the other arguments are written as
    // given.
    m_Record->Write(Service, "Start",
                    {{"apiKey", AnalyticsRecord::Mask(apiKey)}, {"trackSessionEvents", trackSessionEvents}});
}

void ProductAnalyticsStandIn::LogEvent(std::string_view eventName, const nlohmann::ordered_json& properties) {
    m_Record->Write(Service, "LogEvent", {{"event", eventName}, {"properties", properties}});
}

void ProductAnalyticsStandIn::SetUserProperties(const nlohmann::ordered_json& properties) {
    m_Record->Write(Service, "SetUserProperties", {{"properties", properties}});
}

void ProductAnalyticsStandIn::LogRevenue(std::string_view productId, int quantity, double price,
                                         std::string_view revenueType) {
    // Quantity and price stay separate: 3 items at 1.99 are written as those two numbers, not as a
    // total. The currency is fixed because the interface passes none.
    m_Record->Write(Service, "LogRevenue",
                    {{"productId", productId},
                     {"quantity", quantity},
                     {"price", price},
                     {"currency", "USD"},
                     {"revenueType", revenueType}});
}

void ProductAnalyticsStandIn::SetVerboseLogging(bool isVerboseLogging) {
    m_Record->Write(Service, "SetVerboseLogging", {{"verbose", isVerboseLogging}});
}

}  // namespace platform
