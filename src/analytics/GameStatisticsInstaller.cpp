/*
 * Fills the container with the game-side listeners that turn jobs, car and house purchases, saves,
 * pauses and the game over into analytics reports. Several interfaces, such as IJobHandler and
 * ICategoryItemsProcessor, are bound more than once, so each binding adds a listener and does not
 * replace the one before. The order of the lines therefore matters where listeners of one
 * interface must run one after another. The reporters these classes ask for, such as
 * EventsReporter and IAppsFlyerReporter, are bound by StatisticsInstaller.
 */
#include "analytics/GameStatisticsInstaller.h"

#include "analytics/collections/StatisticsCollectionHandler.h"
#include "analytics/collections/StatisticsSimpleCollectionHandler.h"
#include "analytics/game/AdjustReporterJobHandler.h"
#include "analytics/game/AppsFlyerBestBalanceReporter.h"
#include "analytics/game/AppsFlyerReporterJobHandler.h"
#include "analytics/game/FirebaseReporterJobHandler.h"
#include "analytics/game/FirstDayAppsFlyerReporterJobHandler.h"
#include "analytics/game/GameOverReporter.h"
#include "analytics/game/JobUserPropertyReporter.h"
#include "analytics/game/StatisticsGameComponent.h"
#include "analytics/game/StatisticsGameOverHandler.h"
#include "analytics/game/StatisticsItemsProcessor.h"
#include "analytics/userprops/AgeUserPropsSource.h"
#include "analytics/userprops/BalanceUserPropsSource.h"
#include "core/best/BestBalanceInfo.h"
#include "core/best/BestBalanceSaveHandler.h"
#include "core/best/BestJobInfo.h"
#include "core/best/BestJobItemsProcessor.h"
#include "core/best/BestJobSaveHandler.h"
#include "core/best/JobHandlersDispatcher.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/ItemsCategory.h"
#include "core/quit/QuitJobReporter.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/ISessionHandler.h"

namespace Statistics {

void GameStatisticsInstaller::InstallBindings(di::Container& container) {
    using namespace GameCore;
    container.Bind<BestJobInfo>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<BestJobSaveHandler>().AsSingle();
    // A job taken: first its event, then the "job" property, then the best-job record and the
    // job handlers.
    container.Bind<ICategoryItemsProcessor>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<ICategoryItemsProcessor> {
            // TryResolve lets the processor be built even when no IReporter is bound. The three
            // strings are the category it listens to, the event name and the parameter name.
            return std::make_shared<StatisticsItemsProcessor>(
                c.TryResolve<IReporter>(), std::string(ItemsDefinition::ItemsCategory::Job),
                "character_new_job", "job");
        })
        .AsCached();
    container.Bind<ICategoryItemsProcessor>().To<JobUserPropertyReporter>().AsSingle();
    container.Bind<ICategoryItemsProcessor>().To<BestJobItemsProcessor>().AsSingle();
    container.Bind<GameLoop::IComponent>().To<StatisticsGameComponent>().AsSingle();
    container.Bind<GameLoop::IGameOverHandler>().To<StatisticsGameOverHandler>().AsSingle();
    container.Bind<GameOverReporter>().AsSingle();
    container.Bind<IUserPropsSource>().To<BalanceUserPropsSource>().AsSingle();
    container.Bind<IUserPropsSource>().To<AgeUserPropsSource>().AsSingle();
    // The two AppsFlyer handlers list different jobs, so one job never yields two AppsFlyer
    // milestones: Job2.4 belongs to the first-day handler alone. Job5.5 is shared with the
    // Firebase handler, which sends its own event for it.
    container.Bind<IJobHandler>().To<AppsFlyerReporterJobHandler>().AsSingle();
    container.Bind<IJobHandler>().To<FirstDayAppsFlyerReporterJobHandler>().AsSingle();
    container.Bind<IJobHandler>().To<FirebaseReporterJobHandler>().AsSingle();
    // Made with its tokens by the SDK installer.
    container.Bind<IJobHandler>().To<AdjustReporterJobHandler>().FromResolve();
    container.BindInterfacesAndSelfTo<BestBalanceInfo>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<BestBalanceSaveHandler>().AsSingle();
    // One object has to stand behind this binding and the two FromResolve ones below it. Its
    // OnLoaded sets the flag that its OnPauseSession reads, so separate instances for the save and
    // session interfaces would report a balance already reached in an earlier run.
    container.Bind<AppsFlyerBestBalanceReporter>().AsSingle();
    container.Bind<SaveSystem::IPostSaveHandler>().To<AppsFlyerBestBalanceReporter>().FromResolve();
    container.Bind<ProjectUtils::ISessionHandler>().To<AppsFlyerBestBalanceReporter>().FromResolve();
    container.Bind<IQuitJobHandler>().To<QuitJobReporter>().AsSingle();
    container.Bind<JobHandlersDispatcher>().AsSingle();
    // Among the collection's listeners it comes before those the collection binds itself.
    container.Bind<GameCollection::ICollectionHandler>().To<StatisticsCollectionHandler>().AsSingle();
    container.Bind<GameCollection::ISimpleCollectionHandler>()
        .To<StatisticsSimpleCollectionHandler>()
        .AsSingle();
}

}  // namespace Statistics
