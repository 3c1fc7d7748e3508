/*
 * Forwards an event to the attribution client if the service is running and the token table knows
 * the event's name.
 */
#include "analytics/services/AdjustReporter.h"

#include "analytics/services/FirebaseUtils.h"

namespace Statistics {

AdjustReporter::AdjustReporter(std::shared_ptr<AdjustService> service, Tokens tokens)
    : ServiceReporter(Networks::Adjust), m_AdjustService(std::move(service)), m_Tokens(std::move(tokens)) {}

void AdjustReporter::LogEvent(const NetworkList&, std::string_view eventName,
                              const IReporter::Parameters* parameters) {
    // Events that come before Init has finished starting the client are dropped, not queued.
    if (!m_AdjustService->IsInitialized()) {
        return;
    }
    const auto token = m_Tokens.find(eventName);
    // A name without a token is the normal case, so it is skipped without a log entry.
    if (token == m_Tokens.end()) {
        return;
    }
    platform::IAttribution::Event event;
    event.Token = token->second;
    if (parameters) {
        for (const auto& [key, value] : *parameters) {
            event.CallbackParameters.emplace_back(key, FirebaseUtils::ConvertToString(value));
        }
    }
    m_AdjustService->Client().TrackEvent(event);
}

}  // namespace Statistics
