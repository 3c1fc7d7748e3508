/*
 * Wires the conflict rules, the player and server connectors and the start-up manager into the
 * container. The scanner gets functions that read the running game, the resolver gets one that
 * opens the question dialog, and the manager at the end of the chain gets the server connector
 * that uses them. Optional objects are tested for null or locked from a weak pointer before use.
 * The factories resolve the requests, the log and the game's objects, so those must be bound
 * before a factory runs.
 */
#include "rewards/connector/ConnectorInstaller.h"

#include <chrono>

#include "core/best/BestJobInfo.h"
#include "frame/Worker.h"
#include "frame/game/GameState.h"
#include "frame/game/ISceneTransfer.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/SaveProcessor.h"
#include "platform/ApplicationInfo.h"
#include "rewards/connector/ConflictDialog.h"
#include "rewards/connector/ConflictRules.h"
#include "rewards/connector/PlayerConnector.h"
#include "rewards/connector/ServerConnector.h"
#include "shell/dialogs/DialogManager.h"
#include "util/time/GameTimeInfo.h"

namespace SupportSystem {

void ConnectorInstaller::InstallBindings(di::Container& container) {
    container.Bind<ServerStateScanner>()
        .FromMethod([](di::Container& context) {
            auto player = context.Resolve<PlayerInfo>();
            auto state = context.Resolve<ProjectUtils::GameState>();
            std::shared_ptr<GameCore::BestJobInfo> best = context.TryResolve<GameCore::BestJobInfo>();
            std::shared_ptr<ProjectUtils::GameTimeInfo> time =
                context.TryResolve<ProjectUtils::GameTimeInfo>();
            // Captures the objects and not their values, so each call describes the game as it
            // stands then. A missing best job gives -1 and a missing time 0, the same as the
            // defaults of GameFacade.
            auto local = [player, state, best, time] {
                // Whole seconds, to match the saved total they are compared with: 59.9 becomes 59.
                const auto seconds =
                    time
                        ? std::chrono::duration_cast<std::chrono::seconds>(time->GetTotalTimeInGame()).count()
                        : 0;
                return GameFacade{player->UserID, state->GameID, state->GamesCount,
                                  best ? best->BestJobInCurrentGameOrder() : -1,
                                  static_cast<std::uint64_t>(seconds)};
            };
            auto jobOrder = [best](std::string_view job) {
                // Without the best-job object both games rank at -1, so the comparison moves on to
                // the time in play.
                if (!best) {
                    return -1;
                }
                // The order is worked out on a clone, so that asking about the server's job does
                // not set it on the player's own best job.
                auto fresh = best->Clone();
                fresh->Set({std::string(job), std::string(job)});
                return fresh->BestJobInCurrentGameOrder();
            };
            auto application = context.TryResolve<platform::ApplicationInfo>();
            return std::make_shared<ServerStateScanner>(local, jobOrder,
                                                        application ? application->Version : std::string());
        })
        .AsSingle();
    container.Bind<IssuesResolver>()
        .FromMethod([](di::Container& context) {
            // Held weakly so that the resolver does not keep the dialogs alive. Once they are gone
            // the question counts as not opened, and the resolver ends with the do-nothing result.
            std::weak_ptr<GameView::DialogManager> dialogs = context.Resolve<GameView::DialogManager>();
            return std::make_shared<IssuesResolver>(
                context.Resolve<ServerStateScanner>(),
                [dialogs](std::string_view name, bool cancelEnabled,
                          std::function<void(ConflictResolveResult)> answer) {
                    auto manager = dialogs.lock();
                    if (!manager) {
                        return false;
                    }
                    auto* dialog = manager->Open<ServerStateIssuesResolveBehaviour>(name);
                    // False makes the resolver finish at once; true without a dialog would leave
                    // it waiting for an answer that cannot come.
                    if (!dialog) {
                        manager->Close();
                        return false;
                    }
                    dialog->SetCancelEnabled(cancelEnabled);
                    // From here on the dialog holds the resolver's only way to learn the choice.
                    dialog->SetCompletionHandler(std::move(answer));
                    return true;
                });
        })
        .AsSingle();
    container.Bind<PlayerDispatcher>()
        .FromMethod([](di::Container& context) {
            // The handlers are gathered when the dispatcher is built, so they must be bound before
            // that.
            return std::make_shared<PlayerDispatcher>(context.ResolveAll<IPlayerHandler>());
        })
        .AsSingle();
    container.Bind<PlayerConnector>()
        .FromMethod([](di::Container& context) {
            // Without a processor the weak pointer is empty and its lock gives null, so loading a
            // save does nothing.
            std::weak_ptr<SaveSystem::SaveProcessor> processor =
                context.TryResolve<SaveSystem::SaveProcessor>();
            return std::make_shared<PlayerConnector>(
                context.Resolve<PlayerInfo>(), context.Resolve<SavedStateInfo>(),
                [processor](const SaveSystem::Json& save) {
                    if (auto alive = processor.lock()) {
                        alive->Load(save);
                    }
                },
                context.Resolve<PlayerDispatcher>(), context.Resolve<ProjectUtils::UpdateDispatcher>());
        })
        .AsSingle();
    // Bound under its own class as well, because the manager's factory asks for ServerConnector
    // and not for the interface.
    container.Bind<ServerConnector, IServerConnector>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<ServerConnector>(
                context.Resolve<PlayerInfo>(), context.Resolve<IConnectorRequests>(),
                context.Resolve<IssuesResolver>(), context.Resolve<PlayerConnector>(),
                context.Resolve<ILogger>());
        })
        .AsSingle();
    // Bound as both service and task, so that the load at start-up and the later question go
    // through the same manager.
    container.Bind<ServerConnectingManager, ProjectUtils::IService, GameTasks::ITask>()
        .FromMethod([](di::Container& context) {
            std::weak_ptr<ProjectUtils::ISceneTransfer> scenes =
                context.TryResolve<ProjectUtils::ISceneTransfer>();
            return std::make_shared<ServerConnectingManager>(
                context.Resolve<ServerConnector>(),
                [scenes] {
                    // The transfer is looked up when the call is made; if it is gone or was not
                    // bound, no scene is opened.
                    if (auto transfer = scenes.lock()) {
                        transfer->OpenGameScene(true);
                    }
                },
                context.Resolve<ProjectUtils::Worker>(), LoadCooldown);
        })
        .AsSingle();
    ProjectUtils::BindTemplates<ConflictDialogTemplates>(container);
}

}  // namespace SupportSystem
