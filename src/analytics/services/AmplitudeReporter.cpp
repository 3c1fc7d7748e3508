/*
 * Converts events and user properties to JSON for the product-analytics client, and drops them
 * while the service is inactive.
 */
#include "analytics/services/AmplitudeReporter.h"

#include "analytics/services/PropsJson.h"

namespace Statistics {

AmplitudeReporter::AmplitudeReporter(std::shared_ptr<AmplitudeService> service)
    : ServiceReporter(Networks::Amplitude), m_Service(std::move(service)) {}

void AmplitudeReporter::LogEvent(const NetworkList&, std::string_view eventName,
                                 const IReporter::Parameters* parameters) {
    if (m_Service->IsInitialized()) {
        // Without parameters the client gets a default-constructed value, which is a JSON null and
        // not an empty object.
        m_Service->Client().LogEvent(eventName, parameters ? ToJson(*parameters) : nlohmann::ordered_json());
    }
}

void AmplitudeReporter::SetUserProps(const NetworkList&, const UserProps& props) {
    if (m_Service->IsInitialized()) {
        m_Service->Client().SetUserProperties(ToJson(props));
    }
}

}  // namespace Statistics
