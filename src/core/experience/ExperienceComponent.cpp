/*
 * Each day asks the report schedule for the items due, credits one month to each and posts at most
 * one screen update at the end. The schedule keeps its own position, so repeated NextDate calls
 * step through the due items until one returns false.
 */
#include "core/experience/ExperienceComponent.h"

#include <cstdint>
#include <memory>
#include <string>

#include "core/experience/Experience.h"
#include "core/experience/ExperienceReportSchedule.h"
#include "core/experience/IExperienceReporter.h"
#include "core/items/GameDate.h"
#include "core/loop/Calendar.h"
#include "frame/UpdateDispatcher.h"
#include "values/Assert.h"

namespace GameCore {

ExperienceComponent::ExperienceComponent(std::shared_ptr<ExperienceReportSchedule> schedule,
                                         std::shared_ptr<IExperienceReporter> reporter,
                                         std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher)
    : m_Schedule(std::move(schedule)), m_Reporter(std::move(reporter)), m_Dispatcher(std::move(dispatcher)) {
    DebugUtils::Assert::IsNotNull(m_Schedule);
    DebugUtils::Assert::IsNotNull(m_Reporter);
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
}

void ExperienceComponent::NextDay(Calendar& calendar) {
    const GameDate today = calendar.GetCurrentDate();
    bool changed = false;
    bool completed = false;
    std::string name;
    // Items due late in a shorter month come here too: one taken on the 31st gets its February
    // month on 1 March.
    while (m_Schedule->NextDate(today, name)) {
        // A finished course stays scheduled at its mark: its month changes nothing a screen shows.
        const std::uint32_t before = m_Reporter->GetPeriods(name);
        m_Reporter->ReportItem(name, 1);
        const std::uint32_t after = m_Reporter->GetPeriods(name);
        changed = changed || after != before;
        // A course's last month swaps it for its completed item: more than months changed.
        completed = completed || (after == Experience::FinishedPeriods && before != after);
    }
    // The flags gather over all items of the day, so one completed course widens the single update
    // for the rest.
    if (changed) {
        m_Dispatcher->Post(completed ? ProjectUtils::UpdateScope::Anything
                                     : ProjectUtils::UpdateScope::Experience);
    }
}

}  // namespace GameCore
