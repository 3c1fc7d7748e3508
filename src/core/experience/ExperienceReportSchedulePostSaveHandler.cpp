/*
 * Refills the in-memory schedule from the inventory and the stored activation dates. The calendar,
 * the inventory and the activation times must already hold the loaded or restarted game when it
 * runs, because it only reads them.
 */
#include "core/experience/ExperienceReportSchedulePostSaveHandler.h"

#include <memory>
#include <string>

#include "core/experience/ExperienceReportSchedule.h"
#include "core/items/ICurrentDate.h"
#include "core/items/Inventory.h"
#include "core/items/activation/ActivationTime.h"
#include "values/Assert.h"

namespace GameCore {

ExperienceReportSchedulePostSaveHandler::ExperienceReportSchedulePostSaveHandler(
    std::shared_ptr<ExperienceReportSchedule> schedule, std::shared_ptr<const ActivationTime> activationTime,
    std::shared_ptr<const Inventory> inventory, std::shared_ptr<const ICurrentDate> calendar)
    : m_Schedule(std::move(schedule)),
      m_ActivationTime(std::move(activationTime)),
      m_Inventory(std::move(inventory)),
      m_Calendar(std::move(calendar)) {
    DebugUtils::Assert::IsNotNull(m_Schedule);
    DebugUtils::Assert::IsNotNull(m_ActivationTime);
    DebugUtils::Assert::IsNotNull(m_Inventory);
    DebugUtils::Assert::IsNotNull(m_Calendar);
}

void ExperienceReportSchedulePostSaveHandler::Rebuild() {
    // Clearing comes first because Add leaves a name that is already scheduled in its place, so
    // old days would survive. It also sets the day up to which items count as already reported.
    m_Schedule->Clear(m_Calendar->GetCurrentDate());
    // An unknown date is the earliest one: day 1, taken long ago.
    for (const std::string& name : m_Inventory->GetAllItemsNames()) {
        m_Schedule->Add(name, m_ActivationTime->GetActivationTime(name));
    }
}

}  // namespace GameCore
