/*
 * Writes game-analytics calls as lines of a shared record, which the constructor insists on so
 * that the other methods can use it unchecked. Events are recorded whether or not Initialize has
 * run.
 */
#include "platform/analytics/GameAnalyticsStandIn.h"

#include <stdexcept>

namespace platform {

GameAnalyticsStandIn::GameAnalyticsStandIn(std::shared_ptr<AnalyticsRecord> record)
    : m_Record(std::move(record)) {
    if (!m_Record) {
        throw std::invalid_argument("GameAnalyticsStandIn: the record is required");
    }
}

void GameAnalyticsStandIn::Initialize() {
    m_IsInitialized = true;
    m_Record->Write(Service, "Initialize", nlohmann::ordered_json::object());
}

void GameAnalyticsStandIn::NewCustomEvent(std::string_view eventName) {
    m_Record->Write(Service, "NewCustomEvent", {{"event", eventName}});
}

void GameAnalyticsStandIn::NewCustomEvent(std::string_view eventName, const Parameters& parameters) {
    // An empty parameter list still writes "parameters" as {}, while the overload without
    // parameters leaves the field out.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        values[key] = value;
    }
    m_Record->Write(Service, "NewCustomEvent", {{"event", eventName}, {"parameters", values}});
}

}  // namespace platform
