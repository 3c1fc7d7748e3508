/*
 * Binds the best-job and best-balance parts as singles, so the hook and the save handlers work on
 * the same records.
 */
#include "core/best/BestRecordsInstaller.h"

#include "core/best/BestBalanceInfo.h"
#include "core/best/BestBalanceSaveHandler.h"
#include "core/best/BestJobInfo.h"
#include "core/best/BestJobItemsProcessor.h"
#include "core/best/BestJobSaveHandler.h"
#include "core/best/JobHandlersDispatcher.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

void BestRecordsInstaller::InstallBindings(di::Container& container) {
    container.Bind<BestJobInfo>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<BestJobSaveHandler>().AsSingle();
    container.Bind<ICategoryItemsProcessor>().To<BestJobItemsProcessor>().AsSingle();
    // Its interfaces are bound too, so that it is found as an update observer.
    container.BindInterfacesAndSelfTo<BestBalanceInfo>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<BestBalanceSaveHandler>().AsSingle();
    // Bound as itself, not as IJobHandler, or its own handler list would include it.
    container.Bind<JobHandlersDispatcher>().AsSingle();
}

}  // namespace GameCore
