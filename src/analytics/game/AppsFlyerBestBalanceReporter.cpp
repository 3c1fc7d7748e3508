/*
 * Compares the best balance with the threshold at each pause and sends one event when it is
 * reached, using a flag to avoid repeats.
 */
#include "analytics/game/AppsFlyerBestBalanceReporter.h"

#include <stdexcept>

namespace Statistics {

AppsFlyerBestBalanceReporter::AppsFlyerBestBalanceReporter(
    di::Optional<IAppsFlyerReporter> reporter, std::shared_ptr<GameCore::BestBalanceInfo> balanceInfo)
    : m_Reporter(std::move(reporter)), m_BalanceInfo(std::move(balanceInfo)) {
    if (!m_BalanceInfo) {
        throw std::invalid_argument("AppsFlyerBestBalanceReporter: the best balance is required");
    }
}

bool AppsFlyerBestBalanceReporter::IsReached() const {
    return m_BalanceInfo->BestBalanceInAllGames().ToDouble() >= Threshold;
}

// Needs the best balance restored by now: a loaded 50000 sets the flag and silences later pauses,
// while 49999 leaves it clear.
void AppsFlyerBestBalanceReporter::OnLoaded() {
    m_Reported = IsReached();
}

void AppsFlyerBestBalanceReporter::OnPauseSession() {
    if (!m_Reported && IsReached()) {
        if (m_Reporter) {
            m_Reporter->LogEvent(EventName, {});
        }
        m_Reported = true;
    }
}

}  // namespace Statistics
