#pragma once

#include <memory>
#include <string_view>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsUpgradeInfo.h"
#include "collections/cars/model/ICollectionHandler.h"
#include "collections/cars/statistics/AppsFlyerCarsCollectionStatistics.h"
#include "core/quit/AppsFlyerRegionReporter.h"
#include "core/quit/IAppsFlyerReporter.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/session/IRegionQuery.h"

namespace GameCollection {

// The first collect of each car ever, by any source, goes to the attribution network as
// "car_collected" or "car_upgraded" and the row number (the base car's for an upgraded car).
// The car counts as reported even when the region keeps the event back.
class AppsFlyerStatisticsCollectionHandler final : public ICollectionHandler {
public:
    static constexpr std::string_view CollectedEvent = "car_collected";
    static constexpr std::string_view UpgradedEvent = "car_upgraded";

    using Inject = di::Deps<AppsFlyerCarsCollectionStatistics, di::Optional<Statistics::IAppsFlyerReporter>,
                            di::Optional<Statistics::IRegionQuery>, CarsUpgradeInfo, CarsCollection>;
    AppsFlyerStatisticsCollectionHandler(std::shared_ptr<AppsFlyerCarsCollectionStatistics> statistics,
                                         di::Optional<Statistics::IAppsFlyerReporter> reporter,
                                         di::Optional<Statistics::IRegionQuery> region,
                                         std::shared_ptr<const CarsUpgradeInfo> upgradeInfo,
                                         std::shared_ptr<const CarsCollection> collection);

    void OnCollected(const ItemPtr& item, Source source) override;
    void OnSold(const ItemPtr&) override {}

private:
    std::shared_ptr<AppsFlyerCarsCollectionStatistics> m_Statistics;
    Statistics::AppsFlyerRegionReporter m_Reporter;
    std::shared_ptr<const CarsUpgradeInfo> m_UpgradeInfo;
    std::shared_ptr<const CarsCollection> m_Collection;
};

}  // namespace GameCollection
