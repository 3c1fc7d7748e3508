/*
 * Starts the attribution client and then marks the service as ready, the state the reporter and
 * the cross-promotion test before they use the client.
 */
#include "analytics/services/AdjustService.h"

#include <stdexcept>

namespace Statistics {

AdjustService::AdjustService(std::shared_ptr<platform::IAttribution> client, std::string appToken)
    : m_Client(std::move(client)), m_AppToken(std::move(appToken)) {
    if (!m_Client) {
        throw std::invalid_argument("AdjustService: the client is required");
    }
}

void AdjustService::Init(Completion completion) {
    // The last field is true at the suppress level, which is also the default, and false after
    // verbose logging was switched on.
    platform::IAttribution::Config config{m_AppToken, std::string(Environment), m_LogLevel,
                                          m_LogLevel == SuppressLevel};
    // A plain pointer, because a client that stored a callback owning it would keep itself alive.
    platform::IAttribution* client = m_Client.get();
    m_Client->Start(config, [client](const std::string& link) {
        if (!link.empty()) {
            client->OpenDeepLink(link);
        }
    });
    // Active before the completion runs, so that what the start-up's end triggers reaches it.
    m_IsInitialized = true;
    if (completion) {
        completion(*this);
    }
}

void AdjustService::SetVerboseLogging(bool isVerboseLogging) {
    m_LogLevel = isVerboseLogging ? VerboseLevel : SuppressLevel;
}

}  // namespace Statistics
