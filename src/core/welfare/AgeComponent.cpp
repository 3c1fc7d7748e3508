/*
 * Adds one year to the shared LifeTime on a day the calendar reports as a year's beginning; life
 * energy stays as it was.
 */
#include "core/welfare/AgeComponent.h"

#include <memory>

#include "core/welfare/LifeTime.h"
#include "values/Assert.h"

namespace GameCore {

AgeComponent::AgeComponent(std::shared_ptr<LifeTime> lifeTime) : m_LifeTime(std::move(lifeTime)) {
    DebugUtils::Assert::IsNotNull(m_LifeTime);
}

void AgeComponent::NextDay(Calendar& calendar) {
    if (calendar.IsBeginningOfYear()) {
        m_LifeTime->NextYear(1);
    }
}

}  // namespace GameCore
