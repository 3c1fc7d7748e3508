/*
 * On the first day of a month, advances the shared dismissal count and, once it passes the limit,
 * clears it and fires.
 */
#include "core/dismissal/FireComponent.h"

#include "values/Assert.h"

namespace GameCore {

FireComponent::FireComponent(std::shared_ptr<FireState> state, std::shared_ptr<IFireProcessor> fireProcessor)
    : m_State(std::move(state)), m_FireProcessor(std::move(fireProcessor)) {
    DebugUtils::Assert::IsNotNull(m_State);
    DebugUtils::Assert::IsNotNull(m_FireProcessor);
}

void FireComponent::NextDay(Calendar& calendar) {
    if (!calendar.IsBeginningOfMonth()) {
        return;
    }
    m_State->NextPeriod();
    if (m_State->ShouldFire()) {
        // The reset comes first, so the count is already 0 even if Fire throws.
        m_State->Reset(0);
        m_FireProcessor->Fire();
    }
}

}  // namespace GameCore
