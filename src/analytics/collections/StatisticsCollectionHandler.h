#pragma once

#include <memory>
#include <string_view>

#include "analytics/routing/EventsReporter.h"
#include "collections/cars/model/CarsUpgradeInfo.h"
#include "collections/cars/model/ICollectionHandler.h"
#include "di/Deps.h"

namespace Statistics {

// "collectible_cars" to every network for each car collected (not the development tools' cars),
// "collectible_cars_sell" for each car sold.
class StatisticsCollectionHandler final : public GameCollection::ICollectionHandler {
public:
    static constexpr std::string_view CollectedEvent = "collectible_cars";
    static constexpr std::string_view SoldEvent = "collectible_cars_sell";
    // The key begins with the Cyrillic capital Es (U+0421), as the dashboards have it.
    static constexpr std::string_view CarKey = "\u0421ar";
    static constexpr std::string_view TypeKey = "Type";

    using Inject = di::Deps<EventsReporter, GameCollection::CarsUpgradeInfo>;
    StatisticsCollectionHandler(std::shared_ptr<EventsReporter> reporter,
                                std::shared_ptr<const GameCollection::CarsUpgradeInfo> upgradeInfo);

    void OnCollected(const GameCollection::ItemPtr& item, GameCollection::Source source) override;
    void OnSold(const GameCollection::ItemPtr& item) override;

private:
    IReporter::Parameters GetParameters(std::string_view itemName) const;

    std::shared_ptr<EventsReporter> m_Reporter;
    std::shared_ptr<const GameCollection::CarsUpgradeInfo> m_UpgradeInfo;
};

}  // namespace Statistics
