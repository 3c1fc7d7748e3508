/*
 * Logs a configured event, with the item's name as its one argument, whenever an item is
 * activated; a null reporter or item makes that a no-op.
 */
#include "analytics/game/StatisticsItemsProcessor.h"

#include <stdexcept>

namespace Statistics {

StatisticsItemsProcessor::StatisticsItemsProcessor(di::Optional<IReporter> reporter, std::string category,
                                                   std::string eventName, std::string argName)
    : m_Reporter(std::move(reporter)),
      m_Category(std::move(category)),
      m_EventName(std::move(eventName)),
      m_ArgName(std::move(argName)) {
    // The reporter is left out of this check because it is optional, while an empty name is
    // refused at construction.
    if (m_Category.empty() || m_EventName.empty() || m_ArgName.empty()) {
        throw std::invalid_argument(
            "StatisticsItemsProcessor: category, event and argument names are required");
    }
}

void StatisticsItemsProcessor::Activate(const GameCore::ItemPtr& item) {
    if (m_Reporter && item) {
        m_Reporter->LogEvent(m_EventName, {{m_ArgName, item->Name()}});
    }
}

}  // namespace Statistics
