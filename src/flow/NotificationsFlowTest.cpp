/*
 * Runs the whole game headlessly and checks when the dialog asking for the reminders' permission
 * opens, and what notifications.json then holds. The dialog tests move the local clock by hand,
 * report an entry of the main screen to the tasks queue, and look at the dialog manager and the
 * request state. The clock has to move before the entry is reported, because the wait is judged at
 * that entry. The last test pauses and resumes the application instead and reads the plan from the
 * file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/items/IItemsNameProcessor.h"
#include "engine/GameObject.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/LaterLessons.h"
#include "platform/testing/TempFolder.h"
#include "rewards/notifications/Notifications.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/TasksQueue.h"
#include "tutorial/stages/TutorialProgress.h"

namespace ProjectUtils {
namespace {

constexpr const char* Panel = "Canvas/DialogLayer/PopUpLayer/NotificationsDialogPanel";
// The tutorial's request after the bank's lesson.
constexpr const char* BankPanel = "Canvas/DialogLayer/PopUpLayer/BankNotificationsDialogPanel";
// In seconds, like the clock's UnixSeconds: 3 * Day is 259200.
constexpr std::int64_t Day = 24 * 3600;

// The reminders and their permission in the whole game.
class NotificationsFlowTest : public ::testing::Test {
protected:
    // A fatal failure in here keeps the test body from running, so no test goes on without a
    // started life.
    void SetUp() override {
        Game.Game->Start();
        // The balance lesson would take the entry these tests watch.
        ASSERT_TRUE(Game.StartNewLife(
            "Ann", [this] { Testing::PassLaterLessons(Game.Game->GetContexts().Project()); }));
        Game.Tick(10);
    }
    template <class T>
    std::shared_ptr<T> Resolve() {
        return Game.Game->GetContexts().Project().Resolve<T>();
    }
    // The main screen entered; a dialog it opens has shown fully.
    void EnterMain() {
        Resolve<GameTasks::TasksQueue>()->StartNextTask("MainOnEnter");
        Game.Tick(40);
    }
    // Read from disk again at each call, so it shows the file as it is at that moment. With
    // exceptions turned off, text that doesn't parse gives a discarded value instead of throwing.
    nlohmann::json File() {
        std::ifstream file(Folder.Path() / "notifications.json");
        return nlohmann::json::parse(file, nullptr, false);
    }

    platform::testing::TempFolder Folder;
    // Declared after Folder: the path must exist when the game is built, and the game is destroyed
    // before its folder.
    Testing::HeadlessGame Game{Folder.Path()};
};

TEST_F(NotificationsFlowTest, ThePermissionDialogReturnsOnEnteringMoreThanThreeDaysAfterADecline) {
    auto state = Resolve<PushNotifications::State>();
    auto dialogs = Resolve<GameView::DialogManager>();
    EnterMain();
    EXPECT_FALSE(dialogs->IsOpened()) << "the first request belongs to the tutorial";

    // Stands for the tutorial's request without showing its dialog. It counts as the first one,
    // which is why the dialog below brings RequestsCount to 2.
    state->ReportRequest(Game.LocalClock->UnixSeconds());
    Game.LocalClock->Advance(3 * Day);
    EnterMain();
    EXPECT_FALSE(dialogs->IsOpened()) << "exactly three days is not enough";
    Game.LocalClock->Advance(1);
    EnterMain();
    ASSERT_TRUE(dialogs->IsOpened());
    ASSERT_NE(Game.Find(Panel), nullptr);
    EXPECT_EQ(state->RequestsCount, 2u);
    // Two taps in a row must still amount to one decline. The permission stays NotRequested, so a
    // later entry may ask again.
    Game.Tap(std::string(Panel) + "/Decline");
    Game.Tap(std::string(Panel) + "/Decline");
    Game.Tick(30);
    EXPECT_FALSE(dialogs->IsOpened());
    EXPECT_EQ(File()["Permission"], "NotRequested");

    EnterMain();
    EXPECT_FALSE(dialogs->IsOpened()) << "asked just now";
    // The clock has stood still since the second request, so this makes 259201 seconds since it,
    // one past the limit.
    Game.LocalClock->Advance(3 * Day + 1);
    EnterMain();
    ASSERT_TRUE(dialogs->IsOpened());
    Game.Tap(std::string(Panel) + "/Accept");
    Game.Tick(30);
    EXPECT_FALSE(dialogs->IsOpened());
    EXPECT_EQ(File()["Permission"], "Allowed");
    Game.LocalClock->Advance(30 * Day);
    EnterMain();
    EXPECT_FALSE(dialogs->IsOpened()) << "an answer of the system ends the requests";
}

// From a fresh game: the tutorial asks once the player is married, and the repeated request
// follows more than three days after a decline.
TEST_F(NotificationsFlowTest, TheFirstRequestComesWithMarriageAndTheRepeatedOneAfterADecline) {
    auto state = Resolve<PushNotifications::State>();
    auto dialogs = Resolve<GameView::DialogManager>();
    EnterMain();
    EXPECT_FALSE(dialogs->IsOpened()) << "not married yet";
    EXPECT_EQ(state->RequestsCount, 0u);

    // The bank's lessons, which marriage starts first, are behind the player: the request is the
    // bank's.
    Testing::PassBankLessons(Game.Game->GetContexts().Project());
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Marital1");
    EnterMain();
    ASSERT_TRUE(dialogs->IsOpened());
    ASSERT_NE(Game.Find(BankPanel), nullptr);
    // The request is recorded while the dialog is still open, before any answer, so the wait runs
    // from its showing.
    EXPECT_EQ(state->RequestsCount, 1u);
    EXPECT_EQ(state->LastRequestTimeStamp, Game.LocalClock->UnixSeconds());
    EXPECT_TRUE(Resolve<Tutorial::TutorialProgress>()->IsPassed("Notifications"));
    Game.Tap(std::string(BankPanel) + "/Decline");
    Game.Tick(30);
    EXPECT_FALSE(dialogs->IsOpened());

    Game.LocalClock->Advance(Day);
    EnterMain();
    EXPECT_FALSE(dialogs->IsOpened()) << "the tutorial asks only once";
    // Together with the day above this is 3 * Day + 1 since the bank's request, and now the
    // ordinary panel opens, not the bank's.
    Game.LocalClock->Advance(2 * Day + 1);
    EnterMain();
    ASSERT_TRUE(dialogs->IsOpened());
    EXPECT_NE(Game.Find(Panel), nullptr);
    EXPECT_EQ(state->RequestsCount, 2u);
}

TEST_F(NotificationsFlowTest, PausingWritesThePlanAndResumingEmptiesIt) {
    Resolve<PushNotifications::INotifications>()->Authorize();
    // The file is read right after the pause with no frame between, so the plan has to be written
    // during the call itself.
    Game.Engine().SetApplicationPause(true);
    const nlohmann::json plan = File()["Notifications"];
    // Fatal on purpose: the lines below index up to plan[6], and reading past the end of a const
    // array is undefined.
    ASSERT_EQ(plan.size(), 7u);
    EXPECT_EQ(plan[0]["Title"], "Your life goes on!");
    EXPECT_EQ(plan[0]["Text"], "A new day is waiting: come back and make your next move.");
    EXPECT_EQ(plan[6]["Title"], "We miss you!");
    Game.Engine().SetApplicationPause(false);
    Game.Tick();
    EXPECT_TRUE(File()["Notifications"].empty());
}

}  // namespace
}  // namespace ProjectUtils
