/*
 * Once a month adds the life energy change worked out by WelfareDynamic to the shared LifeTime.
 */
#include "core/welfare/LifeComponent.h"

#include <memory>

#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareDynamic.h"
#include "values/Assert.h"

namespace GameCore {

LifeComponent::LifeComponent(std::shared_ptr<LifeTime> lifeTime, std::shared_ptr<WelfareDynamic> dynamic)
    : m_LifeTime(std::move(lifeTime)), m_Dynamic(std::move(dynamic)) {
    DebugUtils::Assert::IsNotNull(m_LifeTime);
    DebugUtils::Assert::IsNotNull(m_Dynamic);
}

void LifeComponent::NextDay(Calendar& calendar) {
    if (calendar.IsBeginningOfMonth()) {
        // A loss arrives as a negative number, so it is added, not subtracted; the energy stops at
        // 0.
        m_LifeTime->AddLifeEnergy(m_Dynamic->GetLifeTimePerMonthValue());
    }
}

}  // namespace GameCore
