/*
 * Makes a job's timer from the job after it in the library, where the months to work are stored as
 * a requirement.
 */
#include "ui/items/timers/factories/JobItemTimerFactory.h"

#include "ui/items/timers/ExperienceTimer.h"
#include "values/Assert.h"

namespace TimerView {

JobItemTimerFactory::JobItemTimerFactory(std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
                                         std::shared_ptr<GameCore::IExperienceReporter> experience,
                                         std::shared_ptr<const GameCore::Inventory> inventory)
    : m_JobLibrary(std::move(jobLibrary)),
      m_Experience(std::move(experience)),
      m_Inventory(std::move(inventory)) {
    DebugUtils::Assert::IsNotNull(m_JobLibrary);
    DebugUtils::Assert::IsNotNull(m_Experience);
    DebugUtils::Assert::IsNotNull(m_Inventory);
}

TimerPtr JobItemTimerFactory::Create(const GameItemsSettings::Item& item) {
    int order = m_JobLibrary->GetOrder(item.Name);
    // The sign is tested before the cast, which would turn a negative order into a huge index. The
    // last job has none after it: with 10 jobs, order 9 gives 9 + 1 >= 10.
    if (order < 0 || static_cast<std::size_t>(order) + 1 >= m_JobLibrary->ItemsCount()) {
        return nullptr;
    }
    const auto& next = m_JobLibrary->GetItem(static_cast<std::size_t>(order) + 1);
    // The next job may ask for experience in some other job, and zero months would trip
    // ExperienceTimer's assertion.
    if (next == nullptr || next->Experience.Name != item.Name || next->Experience.Value == 0) {
        return nullptr;
    }
    return std::make_shared<ExperienceTimer>(item.Name, m_Inventory, m_Experience, next->Experience.Value);
}

}  // namespace TimerView
