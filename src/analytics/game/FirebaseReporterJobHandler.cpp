/*
 * Sends one event, addressed to Firebase alone, when Job5.5 becomes the best job of all lives; its
 * name passes through FirebaseUtils::Convert first.
 */
#include "analytics/game/FirebaseReporterJobHandler.h"

#include <string>

#include "analytics/services/FirebaseUtils.h"

namespace Statistics {

void FirebaseReporterJobHandler::OnNewBestJobInAllGames(std::string_view jobName) {
    if (jobName == Job) {
        m_Reporter->LogEvent(Networks::Firebase, FirebaseUtils::Convert("get_" + std::string(jobName)),
                             nullptr);
    }
}

}  // namespace Statistics
