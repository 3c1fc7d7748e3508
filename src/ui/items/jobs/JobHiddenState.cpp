/*
 * Decides by library order whether a job is hidden, comparing it with a fixed threshold and with
 * the best job of the current game.
 */
#include "ui/items/jobs/JobHiddenState.h"

#include "values/Assert.h"

namespace ItemsViewIntegration {

JobHiddenState::JobHiddenState(std::shared_ptr<const GameCore::BestJobInfo> bestJobInfo,
                               std::shared_ptr<const CoreItems::JobLibrary> library,
                               std::string_view lastNeverHiddenJob)
    : m_BestJobInfo(std::move(bestJobInfo)), m_Library(std::move(library)) {
    DebugUtils::Assert::IsNotNull(m_BestJobInfo);
    DebugUtils::Assert::IsNotNull(m_Library);
    m_HideJobsSinceOrder = m_Library->GetOrder(lastNeverHiddenJob) + 1;
}

bool JobHiddenState::CouldBeHidden(std::string_view jobName) const {
    return m_Library->GetOrder(jobName) >= m_HideJobsSinceOrder;
}

bool JobHiddenState::IsHidden(std::string_view jobName) const {
    // With the best job at order 4, order 5 stays visible because 5 < 5 fails, while order 6 is
    // hidden if it reaches the threshold.
    return CouldBeHidden(jobName) &&
           m_BestJobInfo->BestJobInCurrentGameOrder() + 1 < m_Library->GetOrder(jobName);
}

}  // namespace ItemsViewIntegration
