/*
 * Checks the sign-in flow from AuthenticationManager through the platform service to the server
 * connector, and what the connector's logger writes. The fakes keep their state in plain fields:
 * the connector records its requests and links or unlinks the shared player, while the service
 * finishes a sign-in after a set number of polls. Tests start an operation, advance frames by hand
 * and then compare the recorded requests, the completion count and the indicator's balance. The
 * logging test stands apart and builds its own logger and state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "di/Container.h"
#include "engine/Engine.h"
#include "frame/Worker.h"
#include "frame/game/GameState.h"
#include "platform/Settings.h"
#include "platform/testing/FakeEnvironment.h"
#include "platform/testing/LogCapture.h"
#include "rewards/signin/ConnectorLogs.h"
#include "rewards/signin/SignIn.h"
#include "rewards/signin/SignInInstaller.h"

namespace SupportSystem {
namespace {

class CountingIndicator final : public GameView::ILoadIndicator {
public:
    // A balance and not a count of calls: a missed Hide leaves 1 and a second Hide gives -1, so 0
    // at the end means the two were paired.
    int Shown = 0;
    void Show(bool) override { ++Shown; }
    void Hide() override { --Shown; }
};

// A connector whose server links whatever it is asked to, and a platform service that gives a
// token after a few frames.
class FakeConnector final : public IServerConnector {
public:
    std::shared_ptr<PlayerInfo> Player;
    // Stands for the connection in both availability checks, which do not look at the player's own
    // IsConnected.
    bool Connected = true;
    // When false, Connect still calls its handler but leaves the player unlinked; the handler gets
    // no result, so that is the sole sign of the refusal.
    bool LinkOnServer = true;
    // Holds requests in the order they were made. Availability queries are not recorded, so an
    // empty list means that no request went out.
    std::vector<std::string> Calls;
    bool IsServiceConnectionAvailable() const override { return Connected && !Player->IsAuthenticated(); }
    bool IsServiceDisconnectionAvailable() const override { return Connected && Player->IsAuthenticated(); }
    bool IsServerStateResolved() const override { return false; }
    void Connect(const std::string& service, const std::string& token, Handler handler) override {
        Calls.push_back("Connect " + service + " " + token);
        if (LinkOnServer) {
            Player->AuthenticationService = service;
        }
        handler();
    }
    void Resolve(Handler handler) override {
        Calls.push_back("Resolve");
        handler();
    }
    void Disconnect(Handler handler) override {
        Calls.push_back("Disconnect");
        Player->AuthenticationService.reset();
        handler();
    }
    void RemoveAccount(const std::string& service, const std::string& token, Handler handler) override {
        Calls.push_back("RemoveAccount " + service + " " + token);
        Player->AuthenticationService.reset();
        handler();
    }
};

// The polling query is const yet moves the sign-in along, which is why the counter and the flag
// are mutable.
class SlowService final : public IAuthenticatorService {
public:
    mutable int Frames = 0;
    int LogIns = 0;
    mutable bool LoggedIn = false;
    const std::string& Name() const override { return m_Name; }
    bool IsLoggedIn() const override { return LoggedIn; }
    std::optional<std::string> GetAccessToken() const override {
        return LoggedIn ? std::optional<std::string>("token-7") : std::nullopt;
    }
    void LogIn() override {
        ++LogIns;
        Frames = 3;
    }
    // Asking has a side effect. After LogIn sets 3, the first two calls leave 2 and 1 and return
    // true; the third reaches 0, marks the service logged in and returns false. The check for a
    // positive count keeps idle polls from going negative or signing in by themselves.
    bool IsLoggingIn() const override {
        // The platform finishes the sign-in while it is asked about it, frame by frame.
        if (Frames > 0 && --Frames == 0) {
            LoggedIn = true;
        }
        return Frames > 0;
    }
    void LogOut() override { LoggedIn = false; }

private:
    // The name tests pass to the manager to pick this service.
    std::string m_Name = "fb";
};

// The sign-in layer as its installer wires it, in a container of its own.
class SignInTest : public ::testing::Test {
protected:
    SignInTest() {
        Engine.GetScenes().Register("Game", [](engine::Scene&) {});
        Engine.GetScenes().Load("Game");
        Player->IsConnected = true;
        Connector->Player = Player;
        Container.Bind<platform::ISettings>().FromInstance(std::make_shared<platform::Settings>(
            "missing-settings.json", std::make_shared<platform::testing::FakeEnvironment>()));
        Container.Bind<ProjectUtils::Worker>().FromInstance(ProjectUtils::Worker::Create(Engine));
        Container.Bind<GameView::ILoadIndicator>().FromInstance(Indicator);
        Container.Bind<IServerConnector>().FromInstance(Connector);
        Container.Bind<PlayerInfo>().FromInstance(Player);
        // Bound to the same interface the flow takes its services from, so "fb" reaches this fake.
        Container.Bind<IAuthenticatorService>().FromInstance(Facebook);
        Container.Install<SignInInstaller>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine.Tick(1.0f / 60);
        }
    }

    // Declared first and so destroyed last, after the container that holds the worker created on
    // it.
    engine::Engine Engine;
    std::shared_ptr<PlayerInfo> Player = std::make_shared<PlayerInfo>();
    std::shared_ptr<FakeConnector> Connector = std::make_shared<FakeConnector>();
    std::shared_ptr<CountingIndicator> Indicator = std::make_shared<CountingIndicator>();
    std::shared_ptr<SlowService> Facebook = std::make_shared<SlowService>();
    di::Container Container;
};

TEST_F(SignInTest, ASignInWaitsForThePlatformThenLinksAndResolves) {
    auto manager = Container.Resolve<AuthenticationManager>();
    int completions = 0;
    manager->Authenticate("fb", [&] { ++completions; });
    EXPECT_EQ(Indicator->Shown, 1) << "shown for the whole operation";
    // Five frames leave room for the three polls that the service needs.
    Frames(5);
    EXPECT_EQ(completions, 1);
    // The order is part of the check: the link request carries the platform's token, and resolving
    // comes after it.
    EXPECT_EQ(Connector->Calls, (std::vector<std::string>{"Connect fb token-7", "Resolve"}));
    EXPECT_TRUE(manager->IsAuthenticated());
    EXPECT_EQ(Indicator->Shown, 0);
}

// The platform sign-in succeeds here and the server's link does not, so the platform session has
// to be undone to keep the two in step.
TEST_F(SignInTest, ASignInTheServerDidNotKeepSignsOutOfThePlatform) {
    Connector->LinkOnServer = false;
    auto manager = Container.Resolve<AuthenticationManager>();
    manager->Authenticate("fb", [] {});
    Frames(5);
    EXPECT_FALSE(Facebook->LoggedIn);
}

TEST_F(SignInTest, OfflineOrWithoutATokenTheFlowEndsAtOnceUnchanged) {
    auto manager = Container.Resolve<AuthenticationManager>();
    // The first row is stopped by the connector being offline, before the platform is asked at
    // all; the other two are online but get no token.
    const std::vector<std::pair<std::string, bool>> cases{{"fb", false}, {"apple", true}, {"google", true}};
    for (const auto& [service, connected] : cases) {
        // The completion count starts anew for each row, while the recorded requests and sign-ins
        // carry over, so a stray one in an early row also fails the later ones.
        Connector->Connected = connected;
        int completions = 0;
        manager->Authenticate(service, [&] { ++completions; });
        Frames(2);
        EXPECT_EQ(completions, 1) << service;
        EXPECT_TRUE(Connector->Calls.empty()) << service << ": no server request";
        EXPECT_EQ(Indicator->Shown, 0) << service;
        EXPECT_EQ(Facebook->LogIns, 0) << service;
    }
}

TEST_F(SignInTest, ASignedInServiceGivesItsTokenWithoutASecondSignIn) {
    Facebook->LoggedIn = true;
    std::optional<std::string> token;
    Container.Resolve<Authenticator>()->LogIn("fb", [&](std::optional<std::string> given) { token = given; });
    // No frame runs before this check, so the callback must have been called before LogIn
    // returned.
    EXPECT_EQ(token, "token-7");
    EXPECT_EQ(Facebook->LogIns, 0);
}

TEST_F(SignInTest, SigningOutAndRemovingTheAccountUnlinkAndSignOutOfThePlatform) {
    auto manager = Container.Resolve<AuthenticationManager>();
    manager->Authenticate("fb", [] {});
    Frames(5);
    manager->LogOut("fb", [] {});
    // Checked without advancing a frame: the connector answers inside Disconnect, so signing out
    // is complete when LogOut returns.
    EXPECT_FALSE(manager->IsAuthenticated());
    EXPECT_FALSE(Facebook->LoggedIn);
    // Links the player again, since removal needs an account to remove.
    manager->Authenticate("fb", [] {});
    Frames(5);
    int completions = 0;
    manager->RemoveAccount([&] { ++completions; });
    Frames(5);
    EXPECT_EQ(completions, 1);
    // RemoveAccount is given no service name, so "fb" comes from the player's current link. Being
    // the last entry also shows that no request follows the removal.
    EXPECT_EQ(Connector->Calls.back(), "RemoveAccount fb token-7");
    EXPECT_FALSE(manager->IsAuthenticated());
}

TEST_F(SignInTest, TheLogsKeepMemberNamesAndMaskEveryValueAndQuery) {
    platform::testing::LogCapture capture;
    auto state = std::make_shared<ProjectUtils::GameState>();
    state->DevelopmentMode = true;
    PrintingLogger logger(state, std::make_shared<ConsoleLogger>(false));
    Response response;
    response.Request.Url = "https://game.example/api/auth/google?user_id=u-123&token=secret";
    response.Request.Text = R"({"token":"secret","user_id":"u-123","save":{"Coins":5}})";
    response.Text = R"({"status":0,"data":{"player_id":"p-9"}})";
    logger.LogTask("LogIn");
    logger.LogResponse(response);
    PlayerState player;
    player.UserID = "u-123";
    player.AuthenticationStatus = "google";
    logger.LogConnection(player);
    const std::string full = logger.GetFullLogs();
    // Each value is sought both in the kept logs and in the captured output lines. "user_id=" with
    // its equals sign matches the address query but not the JSON member of that name, which is
    // allowed to stay.
    for (const std::string& secret : {"secret", "u-123", "p-9", "user_id=", "\"Coins\":5"}) {
        EXPECT_EQ(full.find(secret), std::string::npos) << secret;
        for (const auto& line : capture.Lines()) {
            EXPECT_EQ(line.Message.find(secret), std::string::npos) << secret << " in " << line.Message;
        }
    }
    // The line break right after the path shows that the query is cut off and not merely masked.
    EXPECT_NE(full.find("Request: https://game.example/api/auth/google\n"), std::string::npos);
    EXPECT_NE(full.find(R"("token":"***")"), std::string::npos) << "member names stay";
    // Numbers inside nested objects are masked too: 5 under "save" turns into the string "***".
    EXPECT_NE(full.find(R"("Coins":"***")"), std::string::npos);
    EXPECT_NE(full.find("Authentication Service: google"), std::string::npos);
    // The newest entry comes first: the connection was logged last, then the response, and the
    // limit of 2 leaves out the older "LogIn" task.
    EXPECT_EQ(logger.GetLogsPreview(2, ">"), ">Connected\n>Server Response Status: 0\n");
    // The logger shares this state object, so switching the mode affects the next call; entries
    // already kept remain.
    state->DevelopmentMode = false;
    logger.LogTask("Load");
    EXPECT_EQ(logger.GetFullLogs(), full) << "kept only in development mode";
}

}  // namespace
}  // namespace SupportSystem
