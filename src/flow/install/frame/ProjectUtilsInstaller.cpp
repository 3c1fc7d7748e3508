/*
 * Wires the application's frame into the container: dispatchers, sessions, play time, the worker,
 * the safe area and the store page, then the installers for guards and scenes. Where one object
 * plays several parts, its concrete type is bound once and the interfaces point back to it with
 * FromResolve, so save, session and user-property code reach the same counters. The factories are
 * lambdas handed to the container, so they look up the engine, clock and settings when they run,
 * not while bindings are being added.
 */
#include "flow/install/frame/ProjectUtilsInstaller.h"

#include "core/guards/GuardsInstaller.h"
#include "engine/Engine.h"
#include "flow/install/frame/UpdateObserversInstaller.h"
#include "flow/seams/JobSectionsBannerState.h"
#include "frame/CoroutineRunner.h"
#include "frame/ICoroutineRunner.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/Worker.h"
#include "frame/game/BequestSettings.h"
#include "frame/services/ServiceManager.h"
#include "frame/session/SessionDispatcher.h"
#include "frame/session/SessionHandlersInstaller.h"
#include "frame/session/SessionsStatistics.h"
#include "frame/session/SessionsStatisticsController.h"
#include "platform/ApplicationInfo.h"
#include "platform/Clocks.h"
#include "platform/Settings.h"
#include "platform/web/ServerHost.h"
#include "shell/guards/LocationGuardsInstaller.h"
#include "shell/navigation/GameNavigatorInstaller.h"
#include "shell/scene/layers/GameLayersInstaller.h"
#include "ui/items/layers/ItemsLayersInstaller.h"
#include "ui/main/GameSceneBuilderInstaller.h"
#include "util/layout/CanvasScreen.h"
#include "util/layout/ISafeArea.h"
#include "util/layout/IScreen.h"
#include "util/layout/SafeArea.h"
#include "util/time/GameTimeInfo.h"
#include "util/time/GameTimeReporter.h"
#include "util/time/GameTimeSaveHandler.h"
#include "util/time/TimeInPause.h"
#include "util/time/TimeInPauseController.h"
#include "util/web/URLManager.h"
#include "values/OpenAppStoreManager.h"

namespace ProjectUtils {

// The host goes through ServerBaseUrl first, and an empty answer ends the work there, so a bare
// path never comes out as a link. With a base B and the identifier "game" the result is
// B/store/apps/details?id=game.
std::string ProjectUtilsInstaller::AppStoreUrl(const std::string& host, const std::string& identifier) {
    const std::string base = platform::ServerBaseUrl(AppStoreHostSetting, host);
    if (base.empty()) {
        return std::string();
    }
    return base + "/store/apps/details?id=" + EscapeUrlText(identifier);
}

// Most lines here only record bindings; the Install calls at the end hand the same container to
// further installers.
void ProjectUtilsInstaller::InstallBindings(di::Container& container) {
    // A seam between features on one line: the banner reads the job sections through it.
    container.Bind<Ads::IJobSectionsState>().To<JobSectionsBannerState>().AsSingle();
    // Consumers ask for the dispatcher both by class and by interface, and FromResolve keeps them
    // on one object. A second instance would split the subscribers.
    container.Bind<UpdateDispatcher>().AsSingle();
    container.Bind<IUpdateDispatcher>().To<UpdateDispatcher>().FromResolve();
    container.Bind<SessionDispatcher>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<SessionDispatcher>(context.Resolve<platform::ILocalClock>(),
                                                       SessionDispatcher::MaxSuspendDuration);
        })
        .AsSingle();
    container.Bind<UpdateObserversInstaller>().AsSingle().NonLazy();
    container.Bind<SessionHandlersInstaller>().AsSingle().NonLazy();
    container.Bind<SessionsStatistics>().AsSingle();
    // One controller loads and saves the statistics, hears session events and reports user
    // properties. Giving a role its own instance would save or report counts that the session
    // events never reached.
    container.Bind<SessionsStatisticsController>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SessionsStatisticsController>().FromResolve();
    container.Bind<ISessionHandler>().To<SessionsStatisticsController>().FromResolve();
    container.Bind<Statistics::IUserPropsSource>().To<SessionsStatisticsController>().FromResolve();
    container.Bind<GameTimeInfo>().AsSingle();
    container.Bind<ISessionHandler>().To<GameTimeInfo>().FromResolve();
    // Unlike the statistics above, play time is saved and reported by two separate classes;
    // GameTimeInfo itself is exposed only as a session handler.
    container.Bind<SaveSystem::ISaveHandler>().To<GameTimeSaveHandler>().AsSingle();
    container.Bind<Statistics::IUserPropsSource>().To<GameTimeReporter>().AsSingle();
    container.Bind<Worker>()
        .FromMethod([](di::Container& context) { return Worker::Create(*context.Resolve<engine::Engine>()); })
        .AsSingle();
    container.Bind<ServiceManager>().AsSingle();
    container.Bind<ICoroutineRunner>()
        .FromMethod([](di::Container& context) {
            return CoroutineRunner::Create(*context.Resolve<engine::Engine>());
        })
        .AsSingle()
        .NonLazy();
    // A desktop window covers nothing of the canvas, so the safe area is all of it.
    container.Bind<GraphicUtils::IScreen>().To<GraphicUtils::CanvasScreen>().AsSingle();
    container.Bind<GraphicUtils::ISafeArea>().To<GraphicUtils::SafeArea>().AsSingle();
    // The page's address is worked out once, when the manager is created, so a later change of the
    // host setting does not reach it.
    container.Bind<OpenAppStoreManager>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<OpenAppStoreManager>(
                context.Resolve<IUrlOpener>(),
                AppStoreUrl(context.Resolve<platform::ISettings>()->GetString(AppStoreHostSetting),
                            context.Resolve<platform::ApplicationInfo>()->Identifier));
        })
        .AsSingle();
    container.Bind<TimeInPause>().AsSingle();
    container.Bind<TimeInPauseController>().AsSingle();
    // The controller, not TimeInPause, takes both the session and the save role.
    container.Bind<ISessionHandler>().To<TimeInPauseController>().FromResolve();
    container.Bind<SaveSystem::ISaveHandler>().To<TimeInPauseController>().FromResolve();
    // The guard registry with the job guards, then the main game interface's share: the location
    // guards with the unlock texts, the layers and the game scene.
    container.Install<GameCore::GuardsInstaller>();
    container.Install<GameView::LocationGuardsInstaller>();
    container.Install<GameView::GameLayersInstaller>();
    container.Install<GameView::GameSceneBuilderInstaller>();
    container.Install<GameView::ItemsLayersInstaller>();
    container.Install<GameView::GameNavigatorInstaller>();
}

}  // namespace ProjectUtils
