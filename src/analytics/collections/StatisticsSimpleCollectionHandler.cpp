/*
 * Turns each collected simple item into one event. The yacht has an event of its own without
 * parameters, and an item of any other category goes out as a house with its name.
 */
#include "analytics/collections/StatisticsSimpleCollectionHandler.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Statistics {

StatisticsSimpleCollectionHandler::StatisticsSimpleCollectionHandler(std::shared_ptr<IReporter> reporter)
    : m_Reporter(std::move(reporter)) {
    // Rejecting null here lets OnCollected use the reporter unchecked.
    if (!m_Reporter) {
        throw std::invalid_argument("StatisticsSimpleCollectionHandler: the reporter is required");
    }
}

void StatisticsSimpleCollectionHandler::OnCollected(const GameCollection::ISimpleItem& item) {
    if (item.Category() == GameCollection::SimpleItemCategory::Yacht) {
        m_Reporter->LogEvent(YachtEvent, {});
        return;
    }
    m_Reporter->LogEvent(HouseEvent, IReporter::Parameters{{std::string(HouseKey), item.Name()}});
}

}  // namespace Statistics
