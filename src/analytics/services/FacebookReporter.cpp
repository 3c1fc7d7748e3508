/*
 * Hands events to the social client as JSON while it is initialized and drops them otherwise.
 */
#include "analytics/services/FacebookReporter.h"

#include "analytics/services/PropsJson.h"

namespace Statistics {

FacebookReporter::FacebookReporter(std::shared_ptr<FacebookService> service)
    : ServiceReporter(Networks::Facebook), m_Service(std::move(service)) {}

void FacebookReporter::LogEvent(const NetworkList&, std::string_view eventName,
                                const IReporter::Parameters* parameters) {
    if (m_Service->IsInitialized()) {
        // A null map becomes a JSON null, while an empty map becomes an empty object.
        m_Service->Client().LogAppEvent(eventName,
                                        parameters ? ToJson(*parameters) : nlohmann::ordered_json());
    }
}

}  // namespace Statistics
