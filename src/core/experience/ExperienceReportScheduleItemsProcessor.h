#pragma once

#include <memory>

#include "core/experience/ExperienceReportSchedule.h"
#include "core/items/ICurrentDate.h"
#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"

namespace GameCore {

// The experience step of every core chain: taking an item schedules it from today.
class ExperienceReportScheduleItemsProcessor final : public IItemsProcessor {
public:
    ExperienceReportScheduleItemsProcessor(std::shared_ptr<ExperienceReportSchedule> schedule,
                                           std::shared_ptr<const ICurrentDate> calendar);

    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr& item) override;
    // The schedule is rebuilt once the whole save is loaded.
    void Restore(const ItemPtr&) override {}

private:
    std::shared_ptr<ExperienceReportSchedule> m_Schedule;
    std::shared_ptr<const ICurrentDate> m_Calendar;
};

}  // namespace GameCore
