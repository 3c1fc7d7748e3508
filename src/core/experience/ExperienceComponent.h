#pragma once

#include <memory>

#include "core/experience/ExperienceReportSchedule.h"
#include "core/loop/Calendar.h"
#include "core/loop/GameLoop.h"

namespace ProjectUtils {
class UpdateDispatcher;
}  // namespace ProjectUtils

namespace GameCore {

class IExperienceReporter;

// The last core day component: one month of experience for each item due today, then one screen
// update when any count changed (a finished course's month does not): of experience alone, or of
// anything when a course was completed.
class ExperienceComponent final : public GameLoop::IComponent {
public:
    // reporter: the core reporter, which posts nothing itself.
    ExperienceComponent(std::shared_ptr<ExperienceReportSchedule> schedule,
                        std::shared_ptr<IExperienceReporter> reporter,
                        std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher);

    void NextDay(Calendar& calendar) override;

private:
    std::shared_ptr<ExperienceReportSchedule> m_Schedule;
    std::shared_ptr<IExperienceReporter> m_Reporter;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
};

}  // namespace GameCore
