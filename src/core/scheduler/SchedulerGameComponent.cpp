/*
 * Turns the loop's daily call into one counted month on the first day of a month.
 */
#include "core/scheduler/SchedulerGameComponent.h"

#include <memory>

#include "core/scheduler/GameScheduler.h"
#include "core/scheduler/GameTimersDispatcher.h"
#include "values/Assert.h"

namespace GameCore {

SchedulerGameComponent::SchedulerGameComponent(std::shared_ptr<GameScheduler> scheduler,
                                               std::shared_ptr<GameTimersDispatcher> dispatcher)
    : m_Scheduler(std::move(scheduler)), m_Dispatcher(std::move(dispatcher)) {
    DebugUtils::Assert::IsNotNull(m_Scheduler);
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
}

void SchedulerGameComponent::NextDay(Calendar& calendar) {
    if (calendar.IsBeginningOfMonth()) {
        // Must run once per calendar day: a second call on the 1st would count that month twice.
        m_Scheduler->ReportPeriods(1, *m_Dispatcher);
    }
}

}  // namespace GameCore
