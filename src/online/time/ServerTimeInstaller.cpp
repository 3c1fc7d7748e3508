/*
 * Wires up server time for the container: the clock and its tuner, the loader, manager and task
 * that synchronise it, the handlers that save its state, and the retention services. The single
 * bindings matter because several objects work on the same state: what the manager syncs, the time
 * reads and the savers store must be one clock and one tuner.
 */
#include "online/time/ServerTimeInstaller.h"

#include <memory>
#include <string>

#include "di/Container.h"
#include "frame/UpdateDispatcher.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/ISessionTask.h"
#include "frame/session/IUserPropsSource.h"
#include "online/time/ServerSynchronizedClock.h"
#include "online/time/ServerTime.h"
#include "online/time/ServerTimeLoader.h"
#include "online/time/ServerTimeManager.h"
#include "online/time/StateSavers.h"
#include "platform/Clocks.h"
#include "platform/Settings.h"
#include "platform/web/WebTransport.h"
#include "util/time/IServerTime.h"
#include "util/time/IServerTimeHandler.h"
#include "util/time/RetentionInfo.h"
#include "util/time/RetentionReporter.h"
#include "util/time/RetentionSaveHandler.h"

namespace ProjectUtils {

void ServerTimeInstaller::InstallBindings(di::Container& container) {
    using namespace TimeUtils;
    // Shared by ServerTime and TunerStateSaver below; with separate tuners, the saved offset would
    // not be the one in use.
    container.Bind<ServerTimeTuner>().AsSingle();
    container.Bind<ServerSynchronizedClock>()
        .FromMethod([](di::Container& c) {
            // The boot clock is optional, and the system's own stands in when none is bound. The
            // local clock has no such fallback and must be bound elsewhere.
            std::shared_ptr<const platform::IBootClock> bootClock = c.TryResolve<platform::IBootClock>();
            if (!bootClock) {
                bootClock = std::make_shared<platform::SystemBootClock>();
            }
            auto localClock = c.Resolve<platform::ILocalClock>();
            // Both parts get the same wall clock. The boot moment is derived from it, so moving
            // that clock shows up as a changed boot moment and ends the synced state.
            return std::make_shared<ServerSynchronizedClock>(localClock, BootInfo(bootClock, localClock));
        })
        .AsSingle();
    container.Bind<ServerTimeManager>()
        .FromMethod([](di::Container& c) {
            auto manager = std::make_shared<ServerTimeManager>(c.Resolve<ServerSynchronizedClock>());
            // Collects the handlers bound by the time this factory runs, among them
            // ServerTimeUpdateHandler and RetentionSaveHandler from below.
            for (auto& handler : c.ResolveAll<IServerTimeHandler>()) {
                manager->AddHandler(std::move(handler));
            }
            return manager;
        })
        .AsSingle();
    container.Bind<ServerTimeLoader>()
        .FromMethod([](di::Container& c) {
            // The host is read from the settings when the loader is made, so a later change of the
            // setting does not reach the URL of an existing loader.
            const std::string host = c.Resolve<platform::ISettings>()->GetString(TimeServerHostSetting);
            return std::make_shared<ServerTimeLoader>(c.Resolve<platform::IWebTransport>(),
                                                      ServerTimeLoader::UrlFor(host), TimeoutInSeconds);
        })
        .AsSingle();
    // A clock bound ahead of the root list (a test's stepped clock) is the one every feature reads.
    if (container.TryResolve<IServerTime>() == nullptr) {
        // Bound only when nothing else provides the interface, which keeps an earlier binding as
        // the single answer to Resolve.
        container.Bind<IServerTime>()
            .FromMethod([](di::Container& c) -> std::shared_ptr<ServerTime> {
                return std::make_shared<ServerTime>(c.Resolve<ServerSynchronizedClock>(),
                                                    c.Resolve<ServerTimeTuner>());
            })
            .AsSingle();
    }
    container.Bind<SaveSystem::ISaveHandler>()
        .FromMethod(
            [](di::Container& c) { return std::make_shared<TunerStateSaver>(c.Resolve<ServerTimeTuner>()); })
        .AsSingle();
    // A second binding of the same interface adds to the first: the tuner's and the clock's states
    // are saved by separate handlers.
    container.Bind<SaveSystem::ISaveHandler>()
        .FromMethod([](di::Container& c) {
            return std::make_shared<ClockStateSaver>(c.Resolve<ServerSynchronizedClock>());
        })
        .AsSingle();
    container.Bind<IServerTimeHandler>()
        .FromMethod([](di::Container& c) {
            return std::make_shared<ServerTimeUpdateHandler>(c.Resolve<UpdateDispatcher>());
        })
        .AsSingle();
    container.Bind<RetentionInfo>().AsSingle();
    // One binding under three interfaces, so the saving, post-save and server-time calls reach the
    // same RetentionSaveHandler and can share its state.
    container.Bind<SaveSystem::ISaveHandler, SaveSystem::IPostSaveHandler, IServerTimeHandler>()
        .To<RetentionSaveHandler>()
        .AsSingle();
    container.Bind<Statistics::IUserPropsSource>().To<RetentionReporter>().AsSingle();
    // Bound under its own type as well as ISessionTask, since ServerTimeInfoBehaviour asks for the
    // concrete task to show its loading and cooldown.
    container.Bind<ServerTimeSyncTask>()
        .FromMethod([](di::Container& c) {
            return std::make_shared<ServerTimeSyncTask>(
                c.Resolve<ServerTimeManager>(), c.Resolve<ServerTimeLoader>(),
                c.Resolve<platform::ILocalClock>(), ServerTimeSyncTask::ReloadCooldown);
        })
        .AsSingle();
    // FromResolve reuses the binding above instead of making a second task, so the session runs
    // the same task whose progress the diagnostics show.
    container.Bind<ISessionTask>().To<ServerTimeSyncTask>().FromResolve();
}

}  // namespace ProjectUtils
