/*
 * Reports the masked API key, and a region only if a region manager is present and its answer is
 * based on the IP address.
 */
#include "analytics/services/AmplitudeDiagnostics.h"

#include "platform/analytics/AnalyticsRecord.h"

namespace Statistics {

std::optional<std::string> AmplitudeDiagnostics::SdkKey() const {
    return platform::AnalyticsRecord::Mask(m_Service->ApiKey());
}

std::optional<std::string> AmplitudeDiagnostics::GetIPBasedRegion() const {
    if (m_Region && m_Region->IsIPBased()) {
        return m_Region->GetRegion();
    }
    return std::nullopt;
}

}  // namespace Statistics
