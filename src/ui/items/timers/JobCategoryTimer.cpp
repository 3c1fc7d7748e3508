/*
 * Picks the timer from the job held now: the detector names the job, the library gives its record,
 * and the factory makes a timer from that. The previous timer is ignored, so a successful call
 * brings whatever the factory makes for the current job.
 */
#include "ui/items/timers/JobCategoryTimer.h"

#include "values/Assert.h"

namespace TimerView {

JobCategoryTimer::JobCategoryTimer(std::shared_ptr<const GameItemsSettings::Library> itemsLibrary,
                                   std::shared_ptr<IItemTimerFactory> timerFactory,
                                   std::shared_ptr<const GameCore::NextJobDetector> nextJobDetector)
    : m_ItemsLibrary(std::move(itemsLibrary)),
      m_TimerFactory(std::move(timerFactory)),
      m_NextJobDetector(std::move(nextJobDetector)) {
    DebugUtils::Assert::IsNotNull(m_ItemsLibrary);
    DebugUtils::Assert::IsNotNull(m_TimerFactory);
    DebugUtils::Assert::IsNotNull(m_NextJobDetector);
}

TimerPtr JobCategoryTimer::GetCurrentTimer(const TimerPtr&) {
    auto job = m_NextJobDetector->GetCurrentJob();
    if (job == nullptr) {
        return nullptr;
    }
    // The detector's job is not a settings record, so its name leads to one; without a record
    // there is no timer.
    auto record = m_ItemsLibrary->GetItem(job->Name);
    return record ? m_TimerFactory->Create(*record) : nullptr;
}

}  // namespace TimerView
