/*
 * Sends the Adjust event of a newly taken job, and quietly does nothing when the service is not
 * ready or the job has no token.
 */
#include "analytics/game/AdjustReporterJobHandler.h"

namespace Statistics {

void AdjustReporterJobHandler::OnNewJob(std::string_view jobName) {
    if (!m_AdjustService || !m_AdjustService->IsInitialized()) {
        return;
    }
    const auto token = m_Tokens.find(jobName);
    if (token == m_Tokens.end() || token->second.empty()) {
        return;
    }
    platform::IAttribution::Event event;
    event.Token = token->second;
    m_AdjustService->Client().TrackEvent(event);
}

}  // namespace Statistics
