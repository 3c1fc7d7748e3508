/*
 * Reports cars gained and sold as events that carry the car's base name and whether it is an
 * upgrade. Both callbacks build their parameters in GetParameters and differ in the networks they
 * address.
 */
#include "analytics/collections/StatisticsCollectionHandler.h"

#include <stdexcept>
#include <string>

namespace Statistics {

StatisticsCollectionHandler::StatisticsCollectionHandler(
    std::shared_ptr<EventsReporter> reporter,
    std::shared_ptr<const GameCollection::CarsUpgradeInfo> upgradeInfo)
    : m_Reporter(std::move(reporter)), m_UpgradeInfo(std::move(upgradeInfo)) {
    if (!m_Reporter || !m_UpgradeInfo) {
        throw std::invalid_argument(
            "StatisticsCollectionHandler: the fan-out and the upgrade info are required");
    }
}

// A car with a base name is an upgrade and is reported under that base: CarsCollectionUpgrade2
// gives CarsCollection2 and "upgraded". A car without one, such as CarsCollection1, keeps its own
// name and gives "default".
IReporter::Parameters StatisticsCollectionHandler::GetParameters(std::string_view itemName) const {
    const std::optional<std::string> base = m_UpgradeInfo->GetBaseName(itemName);
    return {{std::string(CarKey), base ? *base : std::string(itemName)},
            {std::string(TypeKey), std::string(base ? "upgraded" : "default")}};
}

void StatisticsCollectionHandler::OnCollected(const GameCollection::ItemPtr& item,
                                              GameCollection::Source source) {
    if (!item || source == GameCollection::Source::Development) {
        return;
    }
    const IReporter::Parameters parameters = GetParameters(item->Name());
    m_Reporter->LogEvent(NetworksFilter::All(), CollectedEvent, &parameters);
}

void StatisticsCollectionHandler::OnSold(const GameCollection::ItemPtr& item) {
    if (!item) {
        return;
    }
    const IReporter::Parameters parameters = GetParameters(item->Name());
    // No filter is passed, so the fan-out's own one decides and a sale can reach fewer networks
    // than a collected car.
    m_Reporter->LogEvent(SoldEvent, &parameters);
}

}  // namespace Statistics
