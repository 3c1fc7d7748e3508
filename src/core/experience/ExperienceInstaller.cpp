/*
 * Registers the experience counts, the report schedule and a save handler for each, all as single
 * instances.
 */
#include "core/experience/ExperienceInstaller.h"

#include "core/experience/Experience.h"
#include "core/experience/ExperienceReportSchedule.h"
#include "core/experience/ExperienceReportSchedulePostSaveHandler.h"
#include "core/experience/ExperienceSaveHandler.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

void ExperienceInstaller::InstallBindings(di::Container& container) {
    container.Bind<SaveSystem::ISaveHandler>().To<ExperienceSaveHandler>().AsSingle();
    // Bound under its own type and IExperience together, so users of either one work on the same
    // counts.
    container.BindInterfacesAndSelfTo<Experience>().AsSingle();
    container.Bind<ExperienceReportSchedule>().AsSingle();
    container.Bind<SaveSystem::IPostSaveHandler>().To<ExperienceReportSchedulePostSaveHandler>().AsSingle();
}

}  // namespace GameCore
