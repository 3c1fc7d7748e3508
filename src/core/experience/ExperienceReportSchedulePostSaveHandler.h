/*
 * Ties the rebuilding of the schedule to the end of a load and of a restart, which both run the
 * same step. Only the schedule is changed; the other three objects are shared with their owners
 * and read through const pointers.
 */
#pragma once

#include <memory>

#include "core/experience/ExperienceReportSchedule.h"
#include "core/items/ICurrentDate.h"
#include "core/items/Inventory.h"
#include "core/items/activation/ActivationTime.h"
#include "core/loop/Calendar.h"
#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

// Rebuilds the schedule from the held items and their activation dates once a game is loaded or
// a new life begins.
class ExperienceReportSchedulePostSaveHandler final : public SaveSystem::IPostSaveHandler {
public:
    using Inject = di::Deps<ExperienceReportSchedule, ActivationTime, Inventory, Calendar>;

    ExperienceReportSchedulePostSaveHandler(std::shared_ptr<ExperienceReportSchedule> schedule,
                                            std::shared_ptr<const ActivationTime> activationTime,
                                            std::shared_ptr<const Inventory> inventory,
                                            std::shared_ptr<const ICurrentDate> calendar);

    void OnLoaded() override { Rebuild(); }
    // The inventory must have been reset by now: names still held would be scheduled again, while
    // an empty inventory leaves the schedule empty.
    void OnRestarted() override { Rebuild(); }

private:
    void Rebuild();

    std::shared_ptr<ExperienceReportSchedule> m_Schedule;
    std::shared_ptr<const ActivationTime> m_ActivationTime;
    std::shared_ptr<const Inventory> m_Inventory;
    std::shared_ptr<const ICurrentDate> m_Calendar;
};

}  // namespace GameCore
