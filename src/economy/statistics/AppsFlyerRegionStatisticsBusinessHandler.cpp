/*
 * Turns business events into numbered attribution events. Each handler first updates the shared
 * statistics and then sends an event only if the milestone is new and qualifies.
 */
#include "economy/statistics/AppsFlyerRegionStatisticsBusinessHandler.h"

#include <fmt/format.h>

#include <utility>

namespace BusinessSystem {

AppsFlyerRegionStatisticsBusinessHandler::AppsFlyerRegionStatisticsBusinessHandler(
    std::shared_ptr<const BusinessRegionStatisticsSettings> settings,
    std::shared_ptr<const BusinessManager> manager, std::shared_ptr<AppsFlyerBusinessStatistics> statistics,
    di::Optional<Statistics::IAppsFlyerReporter> reporter, di::Optional<Statistics::IRegionQuery> region)
    : m_Settings(std::move(settings)),
      m_Manager(std::move(manager)),
      m_Statistics(std::move(statistics)),
      m_Reporter(std::move(reporter), std::move(region)) {}

void AppsFlyerRegionStatisticsBusinessHandler::OnBusinessBought(const std::string& name) {
    const auto manager = m_Manager.lock();
    // Without a manager the position is -1: the name is still recorded, but no event is sent.
    const int position = manager ? manager->GetBusinessOrder(name) : -1;
    // Recording comes first, so a business outside the range is marked as reported too. The sign
    // is checked before the cast, which would turn -1 into a huge position. The range takes the
    // position from zero while the event counts from one: position 6 sends "business_bought7".
    if (m_Statistics->ReportBusinessBought(name) && position >= 0 &&
        m_Settings->ReportingBusinessRange.Contains(static_cast<std::uint32_t>(position))) {
        m_Reporter.LogEvent(fmt::format("business_bought{0}", position + 1));
    }
}

void AppsFlyerRegionStatisticsBusinessHandler::OnBusinessUpgraded(const std::string&, std::uint32_t, bool) {
    // Free upgrades count as well, and the count runs across all businesses.
    const std::uint32_t count = ++m_Statistics->TotalUpgradesCountInAllGames;
    if (m_Settings->ReportingUpgradesRange.Contains(count)) {
        m_Reporter.LogEvent(fmt::format("business_upgraded{0}", count));
    }
}

void AppsFlyerRegionStatisticsBusinessHandler::OnManagerBought(const std::string& name) {
    const auto manager = m_Manager.lock();
    const int position = manager ? manager->GetBusinessOrder(name) : -1;
    // Managers have no range: the first one for any business with a known position is sent.
    if (m_Statistics->ReportManagerBought(name) && position >= 0) {
        m_Reporter.LogEvent(fmt::format("business_manager{0}", position + 1));
    }
}

}  // namespace BusinessSystem
