/*
 * Logs an event for an activated course that the player has not yet spent its full duration on,
 * judged by the periods held in Experience.
 */
#include "analytics/game/EducationStatisticsItemsProcessor.h"

#include <stdexcept>

#include "core/items/ITemporalItem.h"

namespace Statistics {

EducationStatisticsItemsProcessor::EducationStatisticsItemsProcessor(
    di::Optional<IReporter> reporter, std::shared_ptr<const GameCore::Experience> experience,
    std::string category, std::string eventName, std::string argName)
    : m_Reporter(std::move(reporter)),
      m_Experience(std::move(experience)),
      m_Category(std::move(category)),
      m_EventName(std::move(eventName)),
      m_ArgName(std::move(argName)) {
    if (!m_Experience || m_EventName.empty() || m_ArgName.empty()) {
        throw std::invalid_argument(
            "EducationStatisticsItemsProcessor: experience, event and argument are required");
    }
}

void EducationStatisticsItemsProcessor::Activate(const GameCore::ItemPtr& item) {
    const auto* course = dynamic_cast<const GameCore::ITemporalItem*>(item.get());
    // The order of the tests matters: a null item or one that is not temporal gives a null course
    // and stops here before item->Name() is called. With a duration of 4, 3 periods are reported
    // and 4 are not.
    if (!m_Reporter || course == nullptr || m_Experience->GetPeriods(item->Name()) >= course->Duration()) {
        return;
    }
    m_Reporter->LogEvent(m_EventName, {{m_ArgName, item->Name()}});
}

}  // namespace Statistics
