/*
 * Checks the installed connector from start-up to the player's answer, using the game's dialogs
 * and task queue with a fake server and a silent log. The server replies within the call, so
 * starting the service loads a conflicting record at once, and the question waits for the
 * MainOnEnter tasks. The test then taps the local choice and checks that the player is connected
 * without the server's game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/Worker.h"
#include "frame/services/IService.h"
#include "rewards/connector/ConflictDialog.h"
#include "rewards/connector/ConnectorInstaller.h"
#include "rewards/connector/PlayerConnector.h"
#include "rewards/connector/ServerConnector.h"
#include "shell/dialogs/DialogFactory.h"
#include "shell/tasks/testing/TaskDialogGame.h"

namespace SupportSystem {
namespace {

// The buttons are found by adding their names to this path.
constexpr const char* Panel = "Screen/DialogLayer/ServerUserMismatchDialogPanel";

// A server that holds one record for every user: another game with progress.
class OtherGameServer final : public IConnectorRequests {
public:
    int Loads = 0;
    // The handler runs before Load returns, so the test has no reply to wait for.
    void Load(const std::string& userID, Handler handler) override {
        ++Loads;
        ServerState state;
        state.Player.UserID = userID;
        // Built from the user so that the test can see the record reach the player: "me" gives
        // "p-me".
        state.Player.PlayerID = "p-" + userID;
        state.Player.AuthenticationStatus = "None";
        SaveSystem::Json save = SaveSystem::Json::object();
        // Another game ID with 4 games makes a state conflict, while the user is the one asked
        // for, so there is no user conflict. The best job and the time are left out and read as
        // defaults.
        save["GameInfo"] = {{"Status", 1}, {"GamesCount", 4}, {"GameID", "server-game"}};
        state.SavedGame = save;
        handler(Response::Success({"load"}, "{}", state));
    }
    void Save(const std::string&, const SaveSystem::Json&, Handler handler) override {
        handler(Response::Success({"save"}, "{}", {}));
    }
    void LogIn(const std::string& userID, const std::string&, const std::string&, Handler handler) override {
        Load(userID, std::move(handler));
    }
    void LogOut(const std::string&, const std::string&, const std::string&, Handler handler) override {
        handler(Response::Success({"logout"}, "{}", {}));
    }
};

// The server connector's factory resolves a log, so one has to be bound even though the test
// checks nothing in it.
class NoLog final : public ILogger {
public:
    void LogTask(const std::string&) override {}
    void LogResponse(const Response&) override {}
    void LogIssues(const IssuesInfo&) override {}
    void LogResolve(const std::optional<ResolveResult>&) override {}
    void LogConnection(const PlayerState&) override {}
};

// The connector as its installer wires it, with the game's dialogs and task queue.
class ConnectorGame : public GameView::Testing::TaskDialogGame {
public:
    ConnectorGame() {
        // The count gives the local game progress; with 0 the server's game would be taken without
        // a question.
        State->GamesCount = 1;
        State->GameID = "local-game";
        Player->UserID = "me";
        Container.Bind<PlayerInfo>().FromInstance(Player);
        Container.Bind<IConnectorRequests>().FromInstance(Server);
        Container.Bind<ILogger>().FromInstance(std::make_shared<NoLog>());
        Container.Bind<SavedStateInfo>().FromInstance(std::make_shared<SavedStateInfo>(nullptr));
        Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(
            std::make_shared<ProjectUtils::UpdateDispatcher>());
        Container.Bind<ProjectUtils::Worker>().FromInstance(ProjectUtils::Worker::Create(*Engine));
        Container.Install<ConnectorInstaller>();
        ConflictDialogTemplates::Register(Engine->GetTemplates());
        // The static cast is valid only while the bound factory really is a DialogFactory.
        std::static_pointer_cast<GameView::DialogFactory>(
            Container.Resolve<GameView::DialogManager::IDialogFactory>())
            ->SetResourcesPath(State, ConflictDialogTemplates::Dialogs);
        // Resolving the task builds the manager and the connectors under it, so the requests, log
        // and worker must be bound by now.
        Queue->AddTask(Container.Resolve<GameTasks::ITask>());
    }

    std::shared_ptr<PlayerInfo> Player = std::make_shared<PlayerInfo>();
    std::shared_ptr<OtherGameServer> Server = std::make_shared<OtherGameServer>();
};

TEST(ConnectorInstallerTest, AConflictAtStartUpIsAskedOnEnteringAndTheAnswerIsCarriedOut) {
    ConnectorGame game;
    int started = 0;
    // The callback is expected although the conflict is still open: start-up does not wait for the
    // player.
    game.Container.Resolve<ProjectUtils::IService>()->Init([&](ProjectUtils::IService&) { ++started; });
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(game.Container.Resolve<ServerConnector>()->HasIssues());
    EXPECT_FALSE(game.Player->IsConnected) << "the conflict waits";

    // The question belongs to the queued task, so the panel is looked for only after this point
    // has run.
    game.Queue->StartNextTask("MainOnEnter");
    game.Tick(30);
    ASSERT_NE(game.Find(Panel), nullptr);
    EXPECT_FALSE(game.Find(std::string(Panel) + "/Cancel")->IsActiveSelf()) << "no sign-in in progress";
    // With no sign-in started, the local choice resolves to a connection with LoadServerGame
    // false.
    game.Tap(std::string(Panel) + "/Local");
    game.Tick(30);
    EXPECT_TRUE(game.Player->IsConnected);
    // The player ID comes from the server's record even though its game is not loaded.
    EXPECT_EQ(game.Player->PlayerID, "p-me");
    EXPECT_FALSE(game.Container.Resolve<ServerConnector>()->IsServerStateResolved()) << "the local game kept";
    EXPECT_FALSE(game.Manager->IsOpened());
}

}  // namespace
}  // namespace SupportSystem
