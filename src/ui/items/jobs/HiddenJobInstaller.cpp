/*
 * Registers the job-hiding rule and the quit status as single instances in the container.
 */
#include "ui/items/jobs/HiddenJobInstaller.h"

#include <memory>

#include "core/best/BestJobInfo.h"
#include "core/catalogue/JobLibrary.h"
#include "core/items/ItemsNames.h"
#include "ui/items/jobs/JobHiddenState.h"
#include "ui/items/jobs/JobQuitStatus.h"

namespace ItemsViewIntegration {

void HiddenJobInstaller::InstallBindings(di::Container& container) {
    container.Bind<JobHiddenState>()
        .FromMethod([](di::Container& context) {
            // Built by hand because the third argument is a plain job name, which the container
            // does not supply; Job(0, 0) counts from zero.
            return std::make_shared<JobHiddenState>(context.Resolve<GameCore::BestJobInfo>(),
                                                    context.Resolve<CoreItems::JobLibrary>(),
                                                    ItemsDefinition::ItemsNames::Job(0, 0));
        })
        .AsSingle();
    container.Bind<JobQuitStatus>().AsSingle();
}

}  // namespace ItemsViewIntegration
