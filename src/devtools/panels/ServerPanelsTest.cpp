/*
 * Runs the server panels against the real connector wiring with a fake server whose load replies
 * are held until the test releases them. That makes the time between request and reply observable,
 * such as "Connecting..." or "Loading...". ConnectorPanelsGame supplies a local game that differs
 * from the one the server returns, so a load through the connector ends in a conflict. The log-in
 * tests drive the panel from clipboard to scene reopening and read its status label, while the id
 * check and the development mark are tested as static functions.
 */
#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/panels/ServerPanels.h"
#include "frame/UpdateDispatcher.h"
#include "frame/Worker.h"
#include "online/server/SavedStateInfo.h"
#include "rewards/connector/ConnectorInstaller.h"
#include "shell/tasks/testing/TaskDialogGame.h"

namespace Development {
namespace {

using SupportSystem::Response;
using SupportSystem::ServerState;

// A server the test answers by hand.
class HeldServer final : public SupportSystem::IConnectorRequests {
public:
    // Keeps one handler only: a second Load before Answer replaces the first, whose reply is then
    // never given.
    void Load(const std::string& userID, Handler handler) override {
        Loads.push_back(userID);
        Pending = std::move(handler);
    }
    // Saves and log-outs are answered inside the call, so only loads and log-ins can be held.
    void Save(const std::string&, const SaveSystem::Json&, Handler handler) override {
        handler(Response::Success({"save", std::nullopt}, "{}", {}));
    }
    // Counts as a load: the id lands in Loads and the reply waits for Answer.
    void LogIn(const std::string& userID, const std::string&, const std::string&, Handler handler) override {
        Load(userID, std::move(handler));
    }
    void LogOut(const std::string&, const std::string&, const std::string&, Handler handler) override {
        handler(Response::Success({"logout", std::nullopt}, "{}", {}));
    }
    void Answer(const Response& response) {
        // The handler is taken out before it runs, so one that starts another Load can store its
        // own without it being cleared afterwards. It also means each request is answered once; a
        // further Answer fails the assertion.
        auto handler = std::exchange(Pending, nullptr);
        ASSERT_TRUE(handler);
        handler(response);
    }
    // Another game with progress, or none.
    static Response Record(bool withGame) {
        // The count of 4 and the id "server-game" both differ from the local game's 1 and
        // "local-game". Without a game SavedGame stays empty, which the log-in panel reports as
        // "No saved game".
        ServerState state;
        state.Player.UserID = "other";
        state.Player.PlayerID = "p-other";
        state.Player.AuthenticationStatus = "None";
        if (withGame) {
            SaveSystem::Json save = SaveSystem::Json::object();
            save["GameInfo"] = {{"Status", 1}, {"GamesCount", 4}, {"GameID", "server-game"}};
            state.SavedGame = save;
        }
        // The state travels as the response's data, and the panel reads it back by exactly this
        // type.
        return Response::Success({"load", std::nullopt}, "{}", state);
    }

    std::vector<std::string> Loads;
    Handler Pending;
};

class CountingReopener final : public LocalizationUtils::LanguageManager::ISceneReopener {
public:
    // Only counts, so a test can tell that the reopening was asked for and how often.
    void ReopenCurrentScene() override { ++Reopens; }
    int Reopens = 0;
};

class FixedClipboard final : public IDevelopmentClipboard {
public:
    std::string GetText() const override { return Text; }
    std::string Text;
};

// The cloud-save connector as its installer wires it; the game does not bind it.
class ConnectorPanelsGame : public GameView::Testing::TaskDialogGame {
public:
    ConnectorPanelsGame() {
        // Gives the device a game with progress of its own. Against an empty local game the
        // server's record might not need a choice.
        State->GamesCount = 1;
        State->GameID = "local-game";
        State->DevelopmentMode = true;
        Player->UserID = "me";
        Player->PlayerID = "p-me";
        // The test keeps the same Player, Server and Logger objects it binds here, so it can
        // change or inspect what the connector uses.
        Container.Bind<SupportSystem::PlayerInfo>().FromInstance(Player);
        Container.Bind<SupportSystem::IConnectorRequests>().FromInstance(Server);
        Container.Bind<SupportSystem::PrintingLogger, SupportSystem::ILogger>().FromInstance(Logger);
        Container.Bind<SupportSystem::SavedStateInfo>().FromInstance(
            std::make_shared<SupportSystem::SavedStateInfo>(nullptr));
        Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(
            std::make_shared<ProjectUtils::UpdateDispatcher>());
        Container.Bind<ProjectUtils::Worker>().FromInstance(ProjectUtils::Worker::Create(*Engine));
        Container.Install<SupportSystem::ConnectorInstaller>();
    }

    std::shared_ptr<SupportSystem::PlayerInfo> Player = std::make_shared<SupportSystem::PlayerInfo>();
    std::shared_ptr<HeldServer> Server = std::make_shared<HeldServer>();
    // State comes from the base class, which is built before this member.
    std::shared_ptr<SupportSystem::PrintingLogger> Logger =
        std::make_shared<SupportSystem::PrintingLogger>(State, nullptr);
};

TEST(DevelopmentServerInfoTest, TheConnectionLineFollowsTheConnectorFromConnectingToResolution) {
    ConnectorPanelsGame game;
    auto connector = game.Container.Resolve<SupportSystem::ServerConnector>();
    // No game object is needed, as only GetHeader is called and it reads nothing but what Init
    // stored.
    DevelopmentServerInfoBehaviour panel;
    panel.Init(game.Player, connector, game.Logger, nullptr);
    const auto header = [](const char* connection, const char* authentication) {
        return std::string("<b>UserID:</b> me\n<b>PlayerID:</b> p-me\n<b>Connection:</b> ") + connection +
               "\n<b>Authentication:</b> " + authentication;
    };
    EXPECT_EQ(panel.GetHeader(), header("Not Connected", "None"));
    // The server holds the reply, so the connector stays busy until Answer.
    connector->Load([] {});
    EXPECT_EQ(panel.GetHeader(), header("Connecting...", "None"));
    // The server holds another game with progress: the player must choose.
    game.Server->Answer(HeldServer::Record(true));
    ASSERT_TRUE(connector->HasIssues());
    EXPECT_EQ(panel.GetHeader(), header("Resolution Required", "None"));
    // The connection and authentication parts change independently: becoming a guest leaves the
    // open conflict on display.
    game.Player->SetAsGuestUser();
    EXPECT_EQ(panel.GetHeader(), header("Resolution Required", "Guest"));
    // The conflict has not been resolved, yet "Connected" is shown because that flag is looked at
    // first. Likewise the service name replaces "Guest" although the player was set as a guest
    // just before.
    game.Player->IsConnected = true;
    game.Player->AuthenticationService = "GameCenter";
    EXPECT_EQ(panel.GetHeader(), header("Connected", "GameCenter"));
    // The prefix marks preview lines, so finding it shows that the connector wrote to the shared
    // log during the load.
    EXPECT_NE(
        game.Logger->GetLogsPreview(DevelopmentServerInfoBehaviour::LogsPreviewCount, ">\t").find(">\t"),
        std::string::npos);
}

TEST(DevelopmentServerLogInTest, OnlyAPlainIdOfASensibleLengthIsSent) {
    // An empty Sent means the text is turned down. Only the outer whitespace is forgiven: "
    // user_42\n" becomes "user_42", but "a b" fails on its inner space. The last case is letters
    // outside ASCII, whose bytes are not alphanumeric in the default C locale.
    const struct {
        const char* Typed;
        std::optional<std::string> Sent;
    } cases[] = {
        {"0f8fad5b-d9cb-469f-a165-70867728950e", "0f8fad5b-d9cb-469f-a165-70867728950e"},
        {"  user_42\n", "user_42"},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"a b", std::nullopt},
        {"me&user_id=other", std::nullopt},
        {"../../etc", std::nullopt},
        {"\xd0\xb8\xd0\xb4", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DevelopmentServerLogInBehaviour::CheckUserId(c.Typed), c.Sent) << c.Typed;
    }
    // The two sides of the limit: MaxUserIdLength itself passes, one more does not.
    EXPECT_TRUE(DevelopmentServerLogInBehaviour::CheckUserId(std::string(64, 'a')));
    EXPECT_FALSE(DevelopmentServerLogInBehaviour::CheckUserId(std::string(65, 'a')));
}

class DevelopmentServerLogInFlowTest : public ::testing::Test {
protected:
    DevelopmentServerLogInFlowTest() {
        engine::GameObject* root = Game.Engine->GetScenes().GetActiveScene().CreateObject("LogIn");
        Panel = root->AddComponent<DevelopmentServerLogInBehaviour>();
        // The load indicator is left out, so these tests also cover the panel running without one.
        Panel->Init(Game.Server, nullptr, Game.Container.Resolve<SupportSystem::PlayerConnector>(),
                    std::shared_ptr<LocalizationUtils::LanguageManager::ISceneReopener>(Scenes),
                    std::shared_ptr<IDevelopmentClipboard>(Clipboard));
        Panel->m_InputField = root->CreateChild("Field")->AddComponent<engine::widgets::InputField>();
        Panel->m_StatusLabel = root->CreateChild("Status")->AddComponent<engine::widgets::Text>();
        // Hidden at the start so that a test can see whether the panel has shown a message at all.
        Panel->m_StatusLabel->GetGameObject().SetActive(false);
        Panel->m_LoadButton = root->CreateChild("Load");
    }
    // Tells a label that was never shown apart from one showing text; the label's text alone would
    // not.
    std::string Status() const {
        return Panel->m_StatusLabel->GetGameObject().IsActiveSelf() ? Panel->m_StatusLabel->GetText()
                                                                    : "<hidden>";
    }

    ConnectorPanelsGame Game;
    std::shared_ptr<CountingReopener> Scenes = std::make_shared<CountingReopener>();
    std::shared_ptr<FixedClipboard> Clipboard = std::make_shared<FixedClipboard>();
    // A plain pointer: the component belongs to the scene object it was added to, which lives in
    // Game.
    DevelopmentServerLogInBehaviour* Panel = nullptr;
};

TEST_F(DevelopmentServerLogInFlowTest, AnotherPlayersGameIsLoadedInDevelopmentModeAndTheSceneReopens) {
    Panel->LoadProgress();
    EXPECT_TRUE(Game.Server->Loads.empty()) << "an empty field sends nothing";
    EXPECT_EQ(Status(), "<hidden>");

    Panel->CopyFromClipboard();
    EXPECT_EQ(Panel->m_InputField->GetText(), "") << "an empty clipboard leaves the field";
    // The field takes the text as it is, with the space and the line break; trimming happens in
    // LoadProgress, so the server sees "other".
    Clipboard->Text = " other\n";
    Panel->CopyFromClipboard();
    Panel->LoadProgress();
    EXPECT_EQ(Game.Server->Loads, (std::vector<std::string>{"other"}));
    EXPECT_EQ(Status(), "Loading...");
    // Checked while the reply is still held: the button is gone as soon as the request is sent.
    EXPECT_FALSE(Panel->m_LoadButton->IsActiveSelf());

    Game.Server->Answer(HeldServer::Record(true));
    EXPECT_EQ(Status(), "Loaded");
    // One reopening per successful load. It is the last step, after the save has been handed over.
    EXPECT_EQ(Scenes->Reopens, 1);
    EXPECT_EQ(Game.Player->UserID, "me") << "this device keeps its own identity";
    EXPECT_FALSE(Panel->m_LoadButton->IsActiveSelf());
}

TEST_F(DevelopmentServerLogInFlowTest, NoSavedGameOrAFailureChangesNothingAndSaysWhy) {
    Panel->m_InputField->SetText("other");
    Panel->LoadProgress();
    // The request succeeds here but its record has no game, which is a different path from the
    // failed request below.
    Game.Server->Answer(HeldServer::Record(false));
    EXPECT_EQ(Status(), "No saved game");

    // The field still holds "other", so the same id is sent a second time and Loads grows to 2.
    Panel->LoadProgress();
    Game.Server->Answer(
        Response::Failure({"load", std::nullopt}, std::nullopt, 404, std::string("not found")));
    EXPECT_EQ(Status(), "Status: 404, error: not found");
    EXPECT_EQ(Scenes->Reopens, 0);

    // Turned down before the request is built, so the count stays at 2 and the earlier status is
    // replaced.
    Panel->m_InputField->SetText("me&user_id=other");
    Panel->LoadProgress();
    EXPECT_EQ(Game.Server->Loads.size(), 2u) << "an id that is not one is never sent";
    EXPECT_EQ(Status(), "Not a user ID");
}

TEST(DevelopmentServerLogInTest, TheLoadedGameIsMarkedForDevelopmentAndKeepsItsOwnRecords) {
    SaveSystem::Json save = SaveSystem::Json::object();
    save["GameInfo"] = {{"Status", 1}, {"GamesCount", 4}, {"GameID", "server-game"}};
    save["Balance"] = {{"Value", 12}};
    // The function works on its own copy, which leaves save unmarked for the comparison at the
    // end.
    const SaveSystem::Json marked = DevelopmentServerLogInBehaviour::WithDevelopmentMode(save);
    // Read back through the same conversion the game uses for its state, so the test covers the
    // whole record and not just one key.
    const auto info = SaveSystem::FromJson<ProjectUtils::GameState>(marked["GameInfo"]);
    EXPECT_TRUE(info.DevelopmentMode);
    EXPECT_EQ(info.GameID, "server-game");
    EXPECT_EQ(info.GamesCount, 4u);
    // A record the function knows nothing about has to come through unchanged.
    EXPECT_EQ(marked["Balance"], save["Balance"]);
}

}  // namespace
}  // namespace Development

#endif
