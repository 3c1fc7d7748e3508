/*
 * Keeps the monthly schedule in step with the item chain: activating an item schedules its name
 * from the calendar's current date, and deactivating it takes the name off.
 */
#include "core/experience/ExperienceReportScheduleItemsProcessor.h"

#include <memory>

#include "core/experience/ExperienceReportSchedule.h"
#include "core/items/ICurrentDate.h"
#include "core/items/IItem.h"
#include "values/Assert.h"

namespace GameCore {

ExperienceReportScheduleItemsProcessor::ExperienceReportScheduleItemsProcessor(
    std::shared_ptr<ExperienceReportSchedule> schedule, std::shared_ptr<const ICurrentDate> calendar)
    : m_Schedule(std::move(schedule)), m_Calendar(std::move(calendar)) {
    DebugUtils::Assert::IsNotNull(m_Schedule);
    DebugUtils::Assert::IsNotNull(m_Calendar);
}

void ExperienceReportScheduleItemsProcessor::Activate(const ItemPtr& item) {
    // A name already scheduled keeps its day, so activating a finished course again does not move
    // it.
    m_Schedule->Add(item->Name(), m_Calendar->GetCurrentDate());
}

void ExperienceReportScheduleItemsProcessor::Deactivate(const ItemPtr& item) {
    m_Schedule->Remove(item->Name());
}

}  // namespace GameCore
