/*
 * Plays the permission dialog inside a test game with a fake notification service and a reporter
 * that collects statuses. The fixture binds the fakes, registers the templates and opens the
 * dialog; the tests then tap buttons, advance frames and look at requests, statuses and whether
 * the dialog is still open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rewards/notifications/Authorization.h"
#include "rewards/notifications/AuthorizeDialog.h"
#include "rewards/notifications/Notifications.h"
#include "shell/dialogs/DialogFactory.h"
#include "shell/tasks/testing/TaskDialogGame.h"

namespace PushNotifications {
namespace {

// The last part is the final segment of the template's path, and the button names Accept and
// Decline are appended to it.
constexpr const char* Panel = "Screen/DialogLayer/NotificationsDialogPanel";

// An operating system that answers the permission request when the test says so.
class AskingNotifications final : public INotifications {
public:
    int Requests = 0;
    bool Answered = false;
    bool Allowed = false;
    bool IsAuthorized() const override { return Answered; }
    bool IsEnabled() const override { return Answered && Allowed; }
    // Counts the request without answering it, so a test can hold the dialog in its waiting state.
    void Authorize() override { ++Requests; }
    void UnscheduleAll() override {}
    void ScheduleOnceAfter(std::string_view, std::chrono::seconds) override {}
    void ScheduleOnceAt(std::string_view, const platform::LocalDateTime&) override {}
    bool EveryDayNotificationsSupported() const override { return false; }
    void ScheduleEveryDay(std::string_view, std::chrono::seconds) override {}
};

class StatusReporter final : public Statistics::IReporter {
public:
    std::vector<std::string> Statuses;
    void LogEvent(std::string_view, const Parameters& parameters) override {
        // std::get throws unless the status was stored as a std::string, so the type is checked
        // along with the text.
        Statuses.push_back(std::get<std::string>(parameters.Find("status")->second));
    }
    void SetUserProps(const Statistics::UserProps&) override {}
};

// The permission dialog with the game's dialogs.
class AuthorizeDialogGame : public GameView::Testing::TaskDialogGame {
public:
    AuthorizeDialogGame() {
        // The fakes are declared further down, yet their initializers have run before this body
        // starts.
        Container.Bind<INotifications>().FromInstance(Notifications);
        Container.Bind<Statistics::IReporter>().FromInstance(Reporter);
        Container.Bind<AuthorizeReporter>().AsSingle();
        // Templates and dialog paths have to be in place before Open looks the dialog up by name.
        NotificationsTemplates::Register(Engine->GetTemplates());
        std::static_pointer_cast<GameView::DialogFactory>(
            Container.Resolve<GameView::DialogManager::IDialogFactory>())
            ->SetResourcesPath(State, NotificationsTemplates::Dialogs);
        Manager->Open("PushNotifications");
        Tick(30);
    }

    std::shared_ptr<AskingNotifications> Notifications = std::make_shared<AskingNotifications>();
    std::shared_ptr<StatusReporter> Reporter = std::make_shared<StatusReporter>();
};

TEST(AuthorizeDialogTest, AcceptWaitsForTheSystemsAnswerAndASecondTapDoesNothing) {
    const std::vector<std::pair<bool, std::string>> answers{{true, "accept"}, {false, "declined"}};
    for (const auto& [allowed, status] : answers) {
        // A fresh game for each answer, since a dialog accepts a single tap.
        AuthorizeDialogGame game;
        ASSERT_NE(game.Find(Panel), nullptr);
        game.Tap(std::string(Panel) + "/Accept");
        // These two taps come while the answer is pending: a second request or an early declined
        // status would show up in the checks below.
        game.Tap(std::string(Panel) + "/Decline");
        game.Tap(std::string(Panel) + "/Accept");
        game.Tick(10);
        EXPECT_EQ(game.Notifications->Requests, 1);
        EXPECT_TRUE(game.Reporter->Statuses.empty()) << "no answer yet";
        EXPECT_TRUE(game.Manager->IsOpened());
        game.Notifications->Answered = true;
        // Both flags are set before the next tick, because the routine reads IsEnabled as soon as
        // it sees an answer.
        game.Notifications->Allowed = allowed;
        game.Tick(30);
        EXPECT_EQ(game.Reporter->Statuses, std::vector<std::string>{status});
        EXPECT_FALSE(game.Manager->IsOpened());
    }
}

TEST(AuthorizeDialogTest, DeclineReportsAPostponeAndClosesAtOnce) {
    AuthorizeDialogGame game;
    game.Tap(std::string(Panel) + "/Decline");
    // A late Accept must not reach the service once Decline has been tapped.
    game.Tap(std::string(Panel) + "/Accept");
    game.Tick(30);
    EXPECT_EQ(game.Notifications->Requests, 0);
    // Postpone is logged under the same status as a refusal.
    EXPECT_EQ(game.Reporter->Statuses, std::vector<std::string>{"declined"});
    EXPECT_FALSE(game.Manager->IsOpened());
}

}  // namespace
}  // namespace PushNotifications
