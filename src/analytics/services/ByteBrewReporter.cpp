/*
 * Forwards events to the game-analytics client, turning each parameter value into text on the way.
 * Events that arrive before the client's library is up are dropped, not queued.
 */
#include "analytics/services/ByteBrewReporter.h"

#include "analytics/services/FirebaseUtils.h"

namespace Statistics {

ByteBrewReporter::ByteBrewReporter(std::shared_ptr<ByteBrewService> service)
    : ServiceReporter(Networks::ByteBrew), m_Service(std::move(service)) {}

void ByteBrewReporter::LogEvent(const NetworkList&, std::string_view eventName,
                                const IReporter::Parameters* parameters) {
    platform::IGameAnalytics& client = m_Service->Client();
    if (!client.IsLibraryInitialized()) {
        return;
    }
    // A null map uses the overload without parameters, while an empty map still goes out as an
    // empty list.
    if (!parameters) {
        client.NewCustomEvent(eventName);
        return;
    }
    platform::IGameAnalytics::Parameters values;
    for (const auto& [key, value] : *parameters) {
        values.emplace_back(key, FirebaseUtils::ConvertToString(value));
    }
    client.NewCustomEvent(eventName, values);
}

}  // namespace Statistics
