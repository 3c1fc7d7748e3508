/*
 * Plays the rating prompt as a player would, down both of its ways: few stars lead to a feedback
 * panel, five stars to the store page. SetUp queues the prompt ahead of the settings dialog and
 * keeps a pointer to it, and Tap() and Shown() work on paths inside that dialog. Once the prompt
 * closes, the tests ask for the top dialog anew: finding one without a RateUsController proves
 * that the prompt is gone and the queue has moved on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/PlayerDriver.h"
#include "platform/testing/TempFolder.h"
#include "rewards/bonuses/rateus/RateUsController.h"
#include "shell/tasks/TaskDialogManager.h"

namespace ProjectUtils {
namespace {

// The rating prompt queued in a new life, with the settings dialog queued behind it.
class RateUsFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Game.Game->Start();
        ASSERT_TRUE(Game.StartNewLife("Kim"));
        Game.Tick(30);
        auto dialogs = Player->Resolve<GameTasks::TaskDialogManager>();
        // The order matters: the first dialog opened is shown and the second waits. The checks
        // below make sure that the prompt is the one on top before any test taps in it.
        dialogs->Open("RateUs");
        dialogs->Open("Settings");
        Game.Tick(30);
        Dialog = Player->TopDialog();
        ASSERT_NE(Dialog, nullptr);
        ASSERT_NE(Dialog->GetComponent<DialogPanel::RateUs::RateUsController>(), nullptr);
    }
    void TearDown() override {
        // The driver was built on Game, so it goes first; Game itself is a plain member and lives
        // until the fixture is destroyed.
        Player.reset();
        engine::Log::SetConsoleEnabled(true);
    }
    // The object must exist and be visible all the way up, so a step on a panel that is not
    // showing fails with its path. The ticks let the dialog react before the next check.
    void Tap(const std::string& path) {
        engine::GameObject* object = Dialog->Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->IsActiveInHierarchy()) << path;
        Player->Tap(*object);
        Game.Tick(2);
    }
    bool Shown(const char* panel) { return Dialog->Find(panel)->IsActiveInHierarchy(); }

    platform::testing::TempFolder Folder;
    // The host is handed in as a setting, so the test can recognise it in the requested address.
    // Members are built in order: Folder has to precede Game, and Game the driver below.
    Testing::HeadlessGame Game{Folder.Path(), {{"LIFESIM_APP_STORE_HOST", "store.example"}}};
    std::unique_ptr<Testing::PlayerDriver> Player = std::make_unique<Testing::PlayerDriver>(Game);
    // Not owned, and of use only while the prompt is open; after it closes, go through
    // TopDialog().
    engine::GameObject* Dialog = nullptr;
};

TEST_F(RateUsFlowTest, ThreeThenTwoStarsGiveTheFeedbackPanelAndItsCommentClosesTheDialog) {
    EXPECT_TRUE(Shown("RateUs1"));
    EXPECT_FALSE(Shown("RateUs2"));
    Tap("RateUs1/Yes");
    EXPECT_TRUE(Shown("RateUs2"));
    EXPECT_FALSE(Dialog->Find("RateUs2/Rate")->IsActiveInHierarchy()) << "gray until a star is tapped";
    Tap("RateUs2/Stars/Star3");
    // The later tap replaces the earlier one, so two stars are sent, which leads to the feedback
    // panel and requests no address.
    Tap("RateUs2/Stars/Star2");
    Tap("RateUs2/Rate");
    EXPECT_TRUE(Shown("RateUs4"));
    EXPECT_FALSE(Shown("RateUs2"));
    EXPECT_TRUE(Game.UrlOpener->Requested.empty());
    Tap("RateUs4/Comment");
    // Time for the prompt to close and the waiting dialog to open.
    Game.Tick(60);
    engine::GameObject* next = Player->TopDialog();
    ASSERT_NE(next, nullptr) << "the dialog queued behind starts";
    EXPECT_EQ(next->GetComponent<DialogPanel::RateUs::RateUsController>(), nullptr);
}

TEST_F(RateUsFlowTest, FiveStarsOpenTheStorePage) {
    Tap("RateUs1/Yes");
    Tap("RateUs2/Stars/Star5");
    Tap("RateUs2/Rate");
    EXPECT_TRUE(Shown("RateUs3"));
    // Exactly one request, checked first because the next line reads element 0.
    ASSERT_EQ(Game.UrlOpener->Requested.size(), 1u);
    // Looks for the host only, so the rest of the address may change freely.
    EXPECT_NE(Game.UrlOpener->Requested[0].find("store.example"), std::string::npos);
    Tap("RateUs3/Exit");
    Game.Tick(60);
    ASSERT_NE(Player->TopDialog(), nullptr);
    EXPECT_EQ(Player->TopDialog()->GetComponent<DialogPanel::RateUs::RateUsController>(), nullptr);
}

}  // namespace
}  // namespace ProjectUtils
