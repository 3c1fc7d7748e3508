/*
 * Converts events and user properties by the rules in FirebaseUtils and sends them to the client.
 * Both paths drop their input while the service is inactive.
 */
#include "analytics/services/FirebaseReporter.h"

#include "analytics/services/FirebaseUtils.h"

namespace Statistics {

FirebaseReporter::FirebaseReporter(std::shared_ptr<FirebaseService> service)
    : ServiceReporter(Networks::Firebase), m_Service(std::move(service)) {}

void FirebaseReporter::LogEvent(const NetworkList&, std::string_view eventName,
                                const IReporter::Parameters* parameters) {
    if (!m_Service->IsInitialized()) {
        return;
    }
    platform::IMobileAnalytics::Parameters converted;
    // A null map and an empty one both end as an empty list, so the client sees no difference.
    if (parameters) {
        for (const auto& [key, value] : *parameters) {
            converted.push_back(FirebaseUtils::Convert(key, value));
        }
    }
    m_Service->Client().LogEvent(FirebaseUtils::Convert(eventName), converted);
}

void FirebaseReporter::SetUserProps(const NetworkList&, const UserProps& props) {
    if (!m_Service->IsInitialized()) {
        return;
    }
    platform::IMobileAnalytics::Properties properties;
    properties.reserve(props.size());
    for (const auto& [key, value] : props) {
        // Properties go out as text whatever their type, so an age of 30 becomes "30", whereas
        // event parameters keep numeric types.
        properties.emplace_back(FirebaseUtils::Convert(key), FirebaseUtils::ConvertToString(value));
    }
    m_Service->Client().SetUserProperties(properties);
}

}  // namespace Statistics
