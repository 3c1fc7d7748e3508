/*
 * Counts periods in a row with a dependency missing, asking the shared set anew at each step.
 */
#include "core/dismissal/FireState.h"

#include <limits>

#include "values/Assert.h"

namespace GameCore {

FireState::FireState(std::uint32_t safePeriods, std::shared_ptr<const DependencySet> dependencies)
    : m_Dependencies(std::move(dependencies)), m_SafePeriods(safePeriods) {
    DebugUtils::Assert::IsNotNull(m_Dependencies);
}

void FireState::NextPeriod() {
    if (!m_Dependencies->HasMissingDependencies()) {
        m_Periods = 0;
    } else if (m_Periods < std::numeric_limits<std::uint32_t>::max()) {
        // Stops at the maximum, since wrapping to 0 would forget the whole run.
        ++m_Periods;
    }
}

}  // namespace GameCore
