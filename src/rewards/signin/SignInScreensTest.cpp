/*
 * Plays the log-in dialog inside a ticking game, with a connector that edits the player directly
 * where a server would answer. The fixture hands one PlayerInfo object to the connector, the
 * container and the tests. A test therefore changes a field or taps a button, lets the widgets
 * refresh, and reads their text and active state back by object path. Frames matter because the
 * dialog and its buttons poll the player in Update and are not told of changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/Worker.h"
#include "platform/Settings.h"
#include "platform/testing/FakeEnvironment.h"
#include "rewards/signin/SignIn.h"
#include "rewards/signin/SignInInstaller.h"
#include "rewards/signin/SignInScreens.h"
#include "shell/dialogs/DialogFactory.h"
#include "shell/tasks/testing/TaskDialogGame.h"

namespace SupportSystem {
namespace {

constexpr const char* Panel = "Screen/DialogLayer/LogInDialogPanel";

// Each request changes the player first and calls its handler before returning, so whatever
// continues the flow already sees the new link state.
class LinkingConnector final : public IServerConnector {
public:
    // Must be set before the first query, since both availability checks dereference it.
    std::shared_ptr<PlayerInfo> Player;
    // Exclusive with the disconnection check: a connected, unlinked player gives true here and
    // false there, and an offline player gives false for both.
    bool IsServiceConnectionAvailable() const override {
        return Player->IsConnected && !Player->IsAuthenticated();
    }
    bool IsServiceDisconnectionAvailable() const override {
        return Player->IsConnected && Player->IsAuthenticated();
    }
    bool IsServerStateResolved() const override { return false; }
    void Connect(const std::string& service, const std::string&, Handler handler) override {
        Player->AuthenticationService = service;
        handler();
    }
    void Resolve(Handler handler) override { handler(); }
    void Disconnect(Handler handler) override {
        Player->AuthenticationService.reset();
        handler();
    }
    void RemoveAccount(const std::string&, const std::string&, Handler handler) override {
        Player->AuthenticationService.reset();
        handler();
    }
};

// The log-in dialog and its buttons as the sign-in installer wires them, with the game's dialogs.
class SignInScreensGame : public GameView::Testing::TaskDialogGame {
public:
    SignInScreensGame() {
        Table->Set("SignIn/LogIn", "Sign in");
        Table->Set("SignIn/LogOut", "Sign out");
        Table->Set("SignIn/LoggedIn", "Linked");
        Table->Set("SignIn/LoggedOut", "Not linked");
        Player->IsConnected = true;
        // The connector shares the object bound below; with a copy, its links would never reach
        // the dialog.
        Connector->Player = Player;
        Container.Bind<platform::ISettings>().FromInstance(std::make_shared<platform::Settings>(
            "missing-settings.json", std::make_shared<platform::testing::FakeEnvironment>()));
        Container.Bind<ProjectUtils::Worker>().FromInstance(ProjectUtils::Worker::Create(*Engine));
        Container.Bind<IServerConnector>().FromInstance(Connector);
        Container.Bind<PlayerInfo>().FromInstance(Player);
        Container.Install<SignInInstaller>();
        SignInTemplates::Register(Engine->GetTemplates());
        // SetResourcesPath belongs to the concrete factory, so the cast holds as long as the
        // container binds a DialogFactory. The table turns the name "LogIn" into
        // "Prefabs/LogInDialogPanel", the panel the tests look up.
        std::static_pointer_cast<GameView::DialogFactory>(
            Container.Resolve<GameView::DialogManager::IDialogFactory>())
            ->SetResourcesPath(State, SignInTemplates::Dialogs);
    }
    // The path must lead to an existing object with a Text component, because neither lookup is
    // checked.
    std::string Text(const std::string& path) {
        return Find(path)->GetComponent<engine::widgets::Text>()->GetText();
    }

    std::shared_ptr<PlayerInfo> Player = std::make_shared<PlayerInfo>();
    std::shared_ptr<LinkingConnector> Connector = std::make_shared<LinkingConnector>();
};

TEST(SignInScreensTest, AButtonsTemplateIsNamedAfterItsServiceAndStyle) {
    EXPECT_EQ(LogInButtonFactory::PathFor("Prefabs/SignIn", "google", LogInButtonStyle::Normal),
              "Prefabs/SignIn/GoogleButton");
    // "fb" becomes "Fb", then "Big" and "Button" follow; the normal style adds nothing between
    // name and "Button".
    EXPECT_EQ(LogInButtonFactory::PathFor("Prefabs/SignIn", "fb", LogInButtonStyle::Big),
              "Prefabs/SignIn/FbBigButton");
}

TEST(SignInScreensTest, APlayerLinkedToGoogleSeesOnlyItsButtonToSignOutAndTheRemoveButton) {
    SignInScreensGame game;
    game.Manager->Open("LogIn");
    game.Tick(30);
    // Stops the test here if the panel did not open, before the lookups below dereference a null
    // object.
    ASSERT_NE(game.Find(Panel), nullptr);
    EXPECT_EQ(game.Text(std::string(Panel) + "/Message"), "Not linked");
    EXPECT_TRUE(game.Find(std::string(Panel) + "/Buttons/GoogleButton")->IsActiveSelf());
    EXPECT_TRUE(game.Find(std::string(Panel) + "/Buttons/AppleButton")->IsActiveSelf());
    EXPECT_FALSE(game.Find(std::string(Panel) + "/RemoveAccount")->IsActiveSelf());

    // Links the player behind the connector's back, so the change shows up only when the next
    // frames poll it.
    game.Player->AuthenticationService = "google";
    game.Tick(2);
    EXPECT_TRUE(game.Find(std::string(Panel) + "/Buttons/GoogleButton")->IsActiveSelf());
    EXPECT_FALSE(game.Find(std::string(Panel) + "/Buttons/AppleButton")->IsActiveSelf());
    EXPECT_EQ(game.Text(std::string(Panel) + "/Buttons/GoogleButton/Label"), "Sign out");
    EXPECT_TRUE(game.Find(std::string(Panel) + "/RemoveAccount")->IsActiveSelf());

    game.Tap(std::string(Panel) + "/Buttons/GoogleButton");
    EXPECT_FALSE(game.Player->IsAuthenticated()) << "the tap signs out";
    EXPECT_EQ(game.Text(std::string(Panel) + "/Message"), "Not linked");
}

TEST(SignInScreensTest, OfflineTheButtonsCannotBeTappedAndGoogleGivesNoTokenOnTheDesktop) {
    SignInScreensGame game;
    game.Manager->Open("LogIn");
    game.Tick(30);
    game.Tap(std::string(Panel) + "/Buttons/GoogleButton");
    game.Tick(3);
    // LinkingConnector::Connect links whatever token it is given, so a player still unlinked shows
    // that the flow ended before the server request.
    EXPECT_FALSE(game.Player->IsAuthenticated()) << "the desktop stand-in never gives a token";
    game.Player->IsConnected = false;
    game.Tick(2);
    EXPECT_FALSE(game.Find(std::string(Panel) + "/Buttons/GoogleButton")
                     ->GetComponent<engine::widgets::Button>()
                     ->GetInteractable());
}

}  // namespace
}  // namespace SupportSystem
