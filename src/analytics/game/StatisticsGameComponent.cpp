/*
 * Logs the current age on the first day of a calendar year; the reporter may be absent, the life
 * time may not.
 */
#include "analytics/game/StatisticsGameComponent.h"

#include <stdexcept>

#include "core/loop/Calendar.h"

namespace Statistics {

StatisticsGameComponent::StatisticsGameComponent(di::Optional<IReporter> reporter,
                                                 std::shared_ptr<GameCore::LifeTime> lifeTime)
    : m_Reporter(std::move(reporter)), m_LifeTime(std::move(lifeTime)) {
    if (!m_LifeTime) {
        throw std::invalid_argument("StatisticsGameComponent: the life time is required");
    }
}

void StatisticsGameComponent::NextDay(GameCore::Calendar& calendar) {
    // The life time was checked in the constructor, so the reporter is the one pointer tested
    // here.
    if (m_Reporter && calendar.IsBeginningOfYear()) {
        m_Reporter->LogEvent(EventName, {{"age", m_LifeTime->Age()}});
    }
}

}  // namespace Statistics
