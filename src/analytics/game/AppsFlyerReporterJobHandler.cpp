/*
 * Sends an AppsFlyer event when a listed job becomes the best of all lives; Job4.5 gives
 * "get_Job4.5". Without a reporter nothing happens.
 */
#include "analytics/game/AppsFlyerReporterJobHandler.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace Statistics {

void AppsFlyerReporterJobHandler::OnNewBestJobInAllGames(std::string_view jobName) {
    if (m_Reporter && std::find(std::begin(Jobs), std::end(Jobs), jobName) != std::end(Jobs)) {
        m_Reporter->LogEvent(std::string(Prefix) + std::string(jobName), {});
    }
}

}  // namespace Statistics
