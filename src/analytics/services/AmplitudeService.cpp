/*
 * Starts the client only when the region check passes, but reports completion either way so that
 * start-up can go on.
 */
#include "analytics/services/AmplitudeService.h"

#include <stdexcept>

namespace Statistics {

AmplitudeService::AmplitudeService(std::shared_ptr<platform::IProductAnalytics> client,
                                   di::Optional<IRegionQuery> region, std::string apiKey)
    : m_Client(std::move(client)), m_RegionManager(std::move(region)), m_ApiKey(std::move(apiKey)) {
    if (!m_Client) {
        throw std::invalid_argument("AmplitudeService: the client is required");
    }
}

void AmplitudeService::Init(Completion completion) {
    // The manager is tested first because it is optional; without one, or with a region not taken
    // from the IP address, the service stays inactive.
    if (m_RegionManager && m_RegionManager->IsIPBased() && m_RegionManager->IsUSRegion()) {
        m_IsInitialized = true;
        // Set before Start, so the chosen verbosity already applies while the client starts.
        m_Client->SetVerboseLogging(m_IsVerboseLogging);
        m_Client->Start(m_ApiKey, true);
    }
    if (completion) {
        completion(*this);
    }
}

void AmplitudeService::SetVerboseLogging(bool isVerboseLogging) {
    m_IsVerboseLogging = isVerboseLogging;
    // Before activation the value is only remembered, and Init passes it on.
    if (m_IsInitialized) {
        m_Client->SetVerboseLogging(isVerboseLogging);
    }
}

}  // namespace Statistics
