/*
 * Turns a newly collected car into at most one numbered event. The statistics object decides
 * whether the car is new, the upgrade info and the collection give the event's name and number,
 * and the reporter takes it from there.
 */
#include "collections/cars/statistics/AppsFlyerStatisticsCollectionHandler.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "values/Assert.h"

namespace GameCollection {

AppsFlyerStatisticsCollectionHandler::AppsFlyerStatisticsCollectionHandler(
    std::shared_ptr<AppsFlyerCarsCollectionStatistics> statistics,
    di::Optional<Statistics::IAppsFlyerReporter> reporter, di::Optional<Statistics::IRegionQuery> region,
    std::shared_ptr<const CarsUpgradeInfo> upgradeInfo, std::shared_ptr<const CarsCollection> collection)
    : m_Statistics(std::move(statistics)),
      m_Reporter(std::move(reporter), std::move(region)),
      m_UpgradeInfo(std::move(upgradeInfo)),
      m_Collection(std::move(collection)) {
    DebugUtils::Assert::IsNotNull(m_Statistics);
    DebugUtils::Assert::IsNotNull(m_UpgradeInfo);
    DebugUtils::Assert::IsNotNull(m_Collection);
}

void AppsFlyerStatisticsCollectionHandler::OnCollected(const ItemPtr& item, Source) {
    // ReportCarBought also records the name, so the car stays marked even if a later step returns
    // without an event.
    if (item == nullptr || !m_Statistics->ReportCarBought(item->Name())) {
        return;
    }
    const ItemPtr base = m_UpgradeInfo->GetBaseItem(item->Name());
    const int index = m_Collection->GetItemIndex(base ? base->Name() : item->Name());
    if (index < 0) {
        return;
    }
    // Indexes count from 0 and events from 1: an upgrade whose base car has index 0 gives
    // "car_upgraded1".
    m_Reporter.LogEvent(fmt::format("{}{}", base ? UpgradedEvent : CollectedEvent, index + 1));
}

}  // namespace GameCollection
