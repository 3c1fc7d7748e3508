/*
 * Takes ServerConnector, and ServerConnectingManager on top of it, through whole flows with a fake
 * server but the real IssuesResolver and ServerStateScanner. The fake answers inside each call, so
 * a flow is over when its method returns, unless the conflict question is waiting for the test to
 * call Answer. The tests then compare the requests sent, the identities connected and the number
 * of handler calls.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "frame/Worker.h"
#include "rewards/connector/PlayerConnector.h"
#include "rewards/connector/ServerConnector.h"

namespace SupportSystem {
namespace {

// Fills in just the parts the tests vary: the game's id, its count of games and the time played.
SaveSystem::Json Save(std::string gameID, int games, std::uint64_t seconds) {
    SaveSystem::Json save = SaveSystem::Json::object();
    save["GameInfo"] = {{"Status", 1}, {"GamesCount", games}, {"GameID", gameID}};
    save["TimeInGame"] = {{"TotalTimeInSeconds", seconds}};
    return save;
}

// The game server: one record per user id, a service linked to at most one user; every request
// is written down and answered when the test says so, or at once.
class FakeRequests final : public IConnectorRequests {
public:
    // Tests seed this directly. A user who is not in it gets a blank record on the first request,
    // through operator[].
    std::map<std::string, ServerState> Records;
    std::vector<std::string> Sent;
    // Affects Load and LogIn only; Save and LogOut succeed regardless.
    bool Fail = false;

    void Load(const std::string& userID, Handler handler) override {
        Sent.push_back("Load " + userID);
        Answer(userID, handler);
    }
    void Save(const std::string& userID, const SaveSystem::Json& data, Handler handler) override {
        Sent.push_back("Save " + userID + " " + data.dump());
        Records[userID].SavedGame = data;
        handler(Response::Success({"save"}, "{}", {}));
    }
    void LogIn(const std::string& userID, const std::string& service, const std::string&,
               Handler handler) override {
        Sent.push_back("LogIn " + userID + " " + service);
        // A service linked to another user answers with that user's record.
        for (const auto& [id, record] : Records) {
            if (record.Player.AuthenticationStatus == service) {
                // The link stays where it is: with google held by other, a log-in by me gets
                // other's record, and only a log-out for other frees the service.
                Answer(id, handler);
                return;
            }
        }
        Records[userID].Player.AuthenticationStatus = service;
        Answer(userID, handler);
    }
    void LogOut(const std::string& userID, const std::string& service, const std::string&,
                Handler handler) override {
        Sent.push_back("LogOut " + userID + " " + service);
        // Only the link is cleared; the user's save stays in the record.
        Records[userID].Player.AuthenticationStatus = "None";
        handler(Response::Success({"logout"}, "{}", {}));
    }

private:
    void Answer(const std::string& userID, const Handler& handler) {
        if (Fail) {
            handler(Response::Failure({"load"}, std::nullopt, 5, "Server error"));
            return;
        }
        ServerState& record = Records[userID];
        // A record just made by operator[] has no id yet, and the connector takes the player's
        // identity from the reply.
        record.Player.UserID = userID;
        handler(Response::Success({"load"}, "{}", record));
    }
};

class RecordingPlayerConnector final : public IPlayerConnector {
public:
    // Must be set before the first Connect, which dereferences it; the fixture's constructor does
    // so.
    std::shared_ptr<PlayerInfo> Player;
    std::vector<std::pair<std::string, bool>> Connected;
    void Connect(const ServerState& state, bool loadServerGame) override {
        Connected.emplace_back(state.Player.UserID, loadServerGame);
        Player->Connect(state.Player);
        if (auto service = state.Player.GetAuthenticationService()) {
            Player->AuthenticationService = service;
        }
    }
};

// Keeps the task names, which show the order of a flow's steps, and drops the rest.
class QuietLogger final : public ILogger {
public:
    std::vector<std::string> Tasks;
    void LogTask(const std::string& task) override { Tasks.push_back(task); }
    void LogResponse(const Response&) override {}
    void LogIssues(const IssuesInfo&) override {}
    void LogResolve(const std::optional<ResolveResult>&) override {}
    void LogConnection(const PlayerState&) override {}
};

// The connector over a fake game server, with the conflict question answered by the test.
class ServerConnectorTest : public ::testing::Test {
protected:
    ServerConnectorTest() {
        Player->UserID = "me";
        Players->Player = Player;
        auto scanner = std::make_shared<ServerStateScanner>(
            [this] {
                // Built anew at each call from the current members, so a test can change
                // LocalGames or the user midway and the next scan sees it.
                return GameFacade{Player->UserID, "local-game", LocalGames, -1, 100};
            },
            [](std::string_view) { return -1; }, "1.9.3");
        auto resolver = std::make_shared<IssuesResolver>(
            scanner,
            [this](std::string_view dialog, bool, std::function<void(ConflictResolveResult)> answer) {
                // The question is only noted here, with its callback kept in Answer, so a test can
                // look at the state while the connector waits.
                Asked = std::string(dialog);
                Answer = std::move(answer);
                return true;
            });
        Connector = std::make_shared<ServerConnector>(Player, Requests, resolver, Players, Logger);
    }

    std::uint32_t LocalGames = 1;
    std::shared_ptr<PlayerInfo> Player = std::make_shared<PlayerInfo>();
    std::shared_ptr<FakeRequests> Requests = std::make_shared<FakeRequests>();
    std::shared_ptr<RecordingPlayerConnector> Players = std::make_shared<RecordingPlayerConnector>();
    std::shared_ptr<QuietLogger> Logger = std::make_shared<QuietLogger>();
    std::shared_ptr<ServerConnector> Connector;
    std::string Asked;
    std::function<void(ConflictResolveResult)> Answer;
};

TEST_F(ServerConnectorTest, ARecordWithoutIssuesConnectsWithTheLocalGame) {
    int done = 0;
    // The server has nothing for me, so the fake answers with a blank record; that raises no
    // issue, and the false below means the local game stays.
    Connector->Load([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Connector->IsLoaded());
    EXPECT_FALSE(Connector->IsBusy());
    EXPECT_EQ(Players->Connected, (std::vector<std::pair<std::string, bool>>{{"me", false}}));
}

TEST_F(ServerConnectorTest, AFailedLoadFinishesAndLeavesTheStateAsItWas) {
    Requests->Fail = true;
    int done = 0;
    Connector->Load([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Connector->IsLoaded());
    EXPECT_TRUE(Players->Connected.empty());
    int refused = 0;
    // The failed load never reached the resolver, so there is nothing to settle and StartTask
    // calls the handler itself.
    Connector->Resolve([&] { ++refused; });
    EXPECT_EQ(refused, 1) << "no issues: refused at once";
}

TEST_F(ServerConnectorTest, AnAccountRemovedMarkMakesANewGuestAndLoadsItsRecord) {
    Requests->Records["me"].SavedGame = ServerStateScanner::MakeRemovedState();
    // An empty handler is allowed, as the connector checks it before each call.
    Connector->Load({});
    ASSERT_TRUE(Connector->HasIssues());
    int done = 0;
    // Goes through StartOver: a new id is generated, its blank record is loaded, and the player is
    // connected without a second Resolve.
    Connector->Resolve([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_NE(Player->UserID, "me");
    EXPECT_EQ(Requests->Sent.back(), "Load " + Player->UserID);
    EXPECT_EQ(Players->Connected.back().first, Player->UserID);
}

TEST_F(ServerConnectorTest, KeepingTheLocalGameDuringASignInLinkedElsewhereMovesTheServiceHere) {
    // Without this the connector would refuse Connect and send nothing.
    Player->IsConnected = true;
    Requests->Records["other"].Player.AuthenticationStatus = "google";
    Requests->Records["other"].SavedGame = Save("other-game", 3, 5000);
    int connected = 0;
    Connector->Connect("google", "token", [&] { ++connected; });
    // Connect's own handler has already run, although no player has been connected yet.
    EXPECT_EQ(connected, 1) << "the conflict waits for its resolution";
    ASSERT_TRUE(Connector->HasIssues());
    int resolved = 0;
    Connector->Resolve([&] { ++resolved; });
    EXPECT_EQ(Asked, "ServerStateStateMismatch");
    EXPECT_EQ(resolved, 0);
    // Runs the rest of the flow before returning: the log-out for other, the log-in for me and the
    // connection.
    Answer(ConflictResolveResult::UseLocalState);
    EXPECT_EQ(resolved, 1) << "finished only after the load that follows";
    // Leaves out the first of the three requests, the log-in that was answered with other's
    // record.
    const std::vector<std::string> tail(Requests->Sent.end() - 2, Requests->Sent.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"LogOut other google", "LogIn me google"}));
    EXPECT_EQ(Players->Connected.back(), std::make_pair(std::string("me"), false));
    EXPECT_TRUE(Player->IsAuthenticated());
}

TEST_F(ServerConnectorTest, RemovingTheAccountMarksTheServerSaveAndStartsOver) {
    // Removal needs a player who is both connected and signed in, so both fields are set by hand.
    Player->IsConnected = true;
    Player->AuthenticationService = "google";
    int done = 0;
    Connector->RemoveAccount("google", "token", [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Logger->Tasks, (std::vector<std::string>{"RemoveAccount.LogOut", "RemoveAccount.Clear",
                                                       "RemoveAccount.Reconnect"}));
    // The mark stays under the old id, while the device has moved on to a new guest.
    EXPECT_EQ(Requests->Records["me"].SavedGame, ServerStateScanner::MakeRemovedState());
    EXPECT_NE(Player->UserID, "me");
}

TEST_F(ServerConnectorTest, RefusedOperationsCallTheirHandlerAtOnce) {
    int calls = 0;
    // The player starts out not connected, which rules out all three calls: connecting needs a
    // connected player, and so do the two that need a sign-in.
    Connector->Connect("google", "token", [&] { ++calls; });
    Connector->Disconnect([&] { ++calls; });
    Connector->RemoveAccount("google", "token", [&] { ++calls; });
    EXPECT_EQ(calls, 3) << "not connected";
    EXPECT_TRUE(Requests->Sent.empty());
}

TEST_F(ServerConnectorTest, TheStartUpServiceLoadsUntilARecordArrivesAndSettlesIssuesOnEntering) {
    engine::Engine engine;
    engine.GetScenes().Register("Game", [](engine::Scene&) {});
    engine.GetScenes().Load("Game");
    int reopened = 0;
    // With a cooldown of 30 seconds, the ticks below stand in for real waiting.
    ServerConnectingManager manager(
        Connector, [&] { ++reopened; }, ProjectUtils::Worker::Create(engine), 30.0f);
    Requests->Fail = true;
    int started = 0;
    manager.Init([&](ProjectUtils::IService&) { ++started; });
    EXPECT_EQ(started, 1) << "start-up goes on without the record";
    // 116 ticks of 0.25 make 29 seconds, one short of the cooldown, so only the first load has
    // been sent.
    for (int i = 0; i < 29 * 4; ++i) {
        engine.Tick(0.25f);
    }
    EXPECT_EQ(Requests->Sent.size(), 1u);
    Requests->Fail = false;
    // No games on the device against 2 on the server: the server's game is adopted without a
    // question, so Start below finishes without Answer.
    LocalGames = 0;
    Requests->Records["me"].SavedGame = Save("server-game", 2, 10);
    // Eight more ticks bring the total to 31 seconds, just past the cooldown, so exactly one retry
    // is sent.
    for (int i = 0; i < 2 * 4; ++i) {
        engine.Tick(0.25f);
    }
    EXPECT_EQ(Requests->Sent.size(), 2u) << "tried again after the cooldown";
    // The retry must not complete the start-up a second time.
    EXPECT_EQ(started, 1);
    ASSERT_TRUE(manager.IsReady("MainOnEnter")) << "a newer server game waits";
    // Issues are still waiting, so the location alone makes the difference.
    EXPECT_FALSE(manager.IsReady("Main"));
    manager.Start("MainOnEnter");
    EXPECT_TRUE(manager.IsCompleted());
    EXPECT_EQ(reopened, 1) << "the adopted game is shown";
    EXPECT_EQ(Players->Connected.back(), std::make_pair(std::string("me"), true));
}

}  // namespace
}  // namespace SupportSystem
