/*
 * Plays the daily and the timed bonus in a headless game, from the buttons on the main view
 * through their dialogs to the rewards paid. A test calls Start first, which writes a save into a
 * temporary folder, binds a fake server clock and loads that life. It then acts by taps, by
 * opening dialogs by name or by moving the clock, lets frames run with Tick, and reads labels,
 * active flags and balances. Frames and server time are separate: ticks play the interface, while
 * the countdowns move when the test advances the clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/items/IBalance.h"
#include "currencies/tickets/ITicketsProcessor.h"
#include "engine/Log.h"
#include "engine/widgets/Text.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/UpdateDispatcher.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "platform/testing/TempFolder.h"
#include "rewards/animation/AnimationLauncher.h"
#include "rewards/bonuses/buttons/DailyBonusBehaviour.h"
#include "rewards/bonuses/buttons/TimedBonusBehaviour.h"
#include "rewards/bonuses/buttons/TimedBonusButtonChangeAnimationBehaviour.h"
#include "rewards/bonuses/view/DailyBonusDialogBehaviour.h"
#include "rewards/seams/IMainTutorialGuard.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/hints/PopUpHintManager.h"
#include "tutorial/stages/IScript.h"
#include "tutorial/stages/Stage.h"
#include "tutorial/stages/TutorialEventsDispatcher.h"
#include "tutorial/stages/TutorialProgress.h"
#include "tutorial/stages/TutorialStarter.h"
#include "util/time/IServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace ProjectUtils {
namespace {

using namespace std::chrono_literals;

// Server time in seconds, from which both the clock and the saved timestamps are counted. It is a
// whole multiple of 86400, so it falls on a midnight in UTC.
constexpr std::int64_t Now = 1767225600;
constexpr std::int64_t Day = 24 * 3600;

// A saved life whose daily ladder started a day ago and whose timed bonus runs since an hour,
// played in the window on a server clock the test holds.
class BonusesFlowTest : public ::testing::Test {
protected:
    // The order matters: the save is written and the clock bound before StartSavedLife, so that
    // the loaded life finds both. Passing false begins the life with the time server out of reach.
    void Start(bool online) {
        engine::Log::SetConsoleEnabled(false);
        Clock->SetAvailable(online);
        SaveSystem::TwoFilesJsonDataStorage storage(Folder.Path());
        SaveSystem::Json save = SaveSystem::Json::object();
        save["GameInfo"] = {{"Status", 1}, {"GamesCount", 1}, {"GameID", "id"}};
        save["Character"] = {{"Name", "Kim"}, {"Model", "Woman"}};
        // The last activation lies one full day back, so a step is due at Now, and with no days
        // passed it is the first one, cell 0 of the dialog.
        save["DailyBonus"] = {{"LastActivationTimeStamp", Now - Day}, {"DaysPassed", 0}};
        // One hour of a three-hour wait is over: 10800 - 3600 leaves 7200 seconds, which the tests
        // read as 02:00:00.
        save["SpecialBonus"] = {{"StartTimeStamp", Now - 3600}, {"CollectedBonusCount", 0}};
        save["Revision"] = 1;
        storage.Save(save);
        // The container and the fixture share one clock object, so SetAvailable and Advance called
        // by a test reach the running game.
        Game.Game->GetContexts().Root().Bind<IServerTime>().FromInstance(Clock);
        ASSERT_TRUE(Game.StartSavedLife());
    }
    // The driver was built on Game, so it goes while the game still exists and the console log is
    // still off.
    void TearDown() override {
        Player.reset();
        engine::Log::SetConsoleEnabled(true);
    }

    // Searches only below the main view's content and gives null when that object is missing, so
    // callers assert the result before using it.
    template <class T>
    T* Button() {
        engine::GameObject* content = Game.Find("Canvas/MainView/Content");
        return content ? content->GetComponentInChildren<T>() : nullptr;
    }
    // Corners 0 and 2 are opposite, so their mean is the centre: x from 100 to 300 gives 200.
    // Press and release are queued at the same point and a single tick handles both.
    void TapOn(engine::GameObject& object) {
        const auto corners = object.GetRectTransform().GetWorldCorners();
        const float x = (corners[0].X + corners[2].X) / 2.0f;
        const float y = (corners[0].Y + corners[2].Y) / 2.0f;
        Game.Engine().PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
        Game.Engine().PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        Game.Tick();
    }
    double Coins() { return Player->Resolve<GameCore::IBalance>()->Value().ToDouble(); }
    // The two buttons flip in one place: this face on top, held there.
    TimedBonusSystem::TimedBonusButtonChangeAnimationBehaviour* Flip() {
        return Button<TimedBonusSystem::TimedBonusButtonChangeAnimationBehaviour>();
    }
    // Face 0 is the daily bonus, face 1 the timed one. Passing true to SetState holds the face
    // while ticks run; the flip test passes false to let the turns go on.
    void ShowFace(int face) {
        ASSERT_NE(Flip(), nullptr);
        Flip()->SetState(face, true);
    }

    // Members are built in this order and destroyed in reverse: Game needs the folder's path and
    // Player needs Game, so Folder stays above Game and Player below it.
    platform::testing::TempFolder Folder;
    std::shared_ptr<testing::FakeServerTime> Clock = std::make_shared<testing::FakeServerTime>(Now, true);
    Testing::HeadlessGame Game{Folder.Path()};
    std::unique_ptr<Testing::PlayerDriver> Player = std::make_unique<Testing::PlayerDriver>(Game);
};

TEST_F(BonusesFlowTest, TheDueDailyBonusGlowsAndItsDialogCollectsTheFirstStep) {
    Start(true);
    auto* daily = Button<TimedBonusSystem::DailyBonusBehaviour>();
    auto* special = Button<TimedBonusSystem::TimedBonusBehaviour>();
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(special, nullptr);
    EXPECT_TRUE(daily->Holder->IsActiveInHierarchy());
    EXPECT_TRUE(daily->Glow->IsActiveInHierarchy());
    EXPECT_EQ(daily->Label->GetText(), "Collect");
    EXPECT_TRUE(special->Holder->IsActiveInHierarchy());
    EXPECT_FALSE(special->Glow->IsActiveInHierarchy());
    EXPECT_EQ(special->Label->GetText(), "<style=\"Reduced1\">Bonus in:</style>\n02:00:00");

    const double before = Coins();
    // Both buttons share one place, so the daily face must be on top and held there before the tap
    // at its centre.
    ShowFace(0);
    TapOn(*daily->Holder->Find("Face"));
    Game.Tick(30);
    engine::GameObject* dialog = Player->TopDialog();
    ASSERT_NE(dialog, nullptr);
    auto* cells = dialog->GetComponent<DailyBonusView::DailyBonusDialogBehaviour>();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->Cells.size(), 14u);
    EXPECT_EQ(cells->Cells[0].Day->GetText(), "Today");
    EXPECT_EQ(cells->Cells[1].Day->GetText(), "Tomorrow");

    TapOn(*dialog->Find("Collect"));
    // The balance holds the full 5000 one tick after the tap, while the coins are still flying:
    // the grant does not wait for the animation.
    EXPECT_EQ(Coins(), before + 5000.0);
    EXPECT_TRUE(Player->Resolve<RewardSystem::AnimationLauncher>()->IsAnimating()) << "the coins fly";
    EXPECT_FALSE(dialog->Find("Collect")->IsActiveInHierarchy());
    Game.Tick(5);
    EXPECT_FALSE(daily->Glow->IsActiveInHierarchy());
    // Whole days are not shown: a full day reads as midnight.
    EXPECT_EQ(daily->Label->GetText(), "<style=\"Reduced1\">Daily bonus in:</style>\n00:00:00");
    Clock->Advance(1h);
    // Posting the update refreshes the label without a tick. An hour off the full day leaves
    // 23:00:00.
    Player->Resolve<UpdateDispatcher>()->Post();
    EXPECT_EQ(daily->Label->GetText(), "<style=\"Reduced1\">Daily bonus in:</style>\n23:00:00");
}

TEST_F(BonusesFlowTest, TheTimedBonusWaitsInItsDialogThenPaysItsTicketsOnce) {
    Start(true);
    auto* special = Button<TimedBonusSystem::TimedBonusBehaviour>();
    ASSERT_NE(special, nullptr);
    ShowFace(1);
    TapOn(*special->Holder->Find("Face"));
    Game.Tick(30);
    engine::GameObject* waiting = Player->TopDialog();
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->GetName(), "SpecialBonusDialogPanel");
    EXPECT_EQ(waiting->Find("Tickets")->GetComponent<engine::widgets::Text>()->GetText(), "+5");
    EXPECT_FALSE(waiting->Find("StarLine")->IsActiveInHierarchy()) << "no spaceport";
    EXPECT_EQ(waiting->Find("Timer")->GetComponent<engine::widgets::Text>()->GetText(), "02:00:00");

    // The two hours that were left pass exactly, so the bonus is ready at the very second the wait
    // ends, and the open dialog swaps its timer for the collect button.
    Clock->Advance(2h);
    Game.Tick(2);
    EXPECT_FALSE(waiting->Find("Timer")->IsActiveInHierarchy());
    const auto tickets = [this] { return Player->Resolve<Tickets::ITicketsProcessor>()->TicketsCount(); };
    const std::uint32_t before = tickets();
    TapOn(*waiting->Find("Collect"));
    Game.Tick(30);
    EXPECT_EQ(tickets(), before + 5);
    // The wait starts again from the moment of collecting. The 30 ticks did not move the server
    // clock, so the full three hours still show.
    EXPECT_EQ(special->Label->GetText(), "<style=\"Reduced1\">Bonus in:</style>\n03:00:00");
    // Long enough for the reward dialog to finish and close. The count is read again afterwards,
    // since a second grant on closing would show only then.
    Game.Tick(400);
    EXPECT_EQ(Player->TopDialog(), nullptr) << "the reward dialog closes by itself";
    EXPECT_EQ(tickets(), before + 5) << "granted once";
}

// Opened after the timer restarted, the reward dialog has nothing to grant: it shows no reward
// and plays no flight.
TEST_F(BonusesFlowTest, TheRewardDialogOpenedTooLateGrantsAndShowsNothing) {
    Start(true);
    const std::uint32_t before = Player->Resolve<Tickets::ITicketsProcessor>()->TicketsCount();
    // Opening by name goes past the button and the waiting dialog. The saved timer still has two
    // hours to run, so no reward is ready.
    Player->Resolve<GameView::DialogManager>()->Open("SpecialBonusReward");
    Game.Tick(30);
    EXPECT_EQ(Player->TopDialog(), nullptr);
    EXPECT_EQ(Player->Resolve<Tickets::ITicketsProcessor>()->TicketsCount(), before);
    EXPECT_FALSE(Player->Resolve<RewardSystem::AnimationLauncher>()->IsAnimating());
}

TEST_F(BonusesFlowTest, WithoutTheTimeServerBothButtonsStayHidden) {
    Start(false);
    auto* daily = Button<TimedBonusSystem::DailyBonusBehaviour>();
    auto* special = Button<TimedBonusSystem::TimedBonusBehaviour>();
    // The behaviours exist even when their buttons are hidden, as only the Holder is switched off.
    // The save is the same one that shows both buttons when the clock is available.
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(special, nullptr);
    EXPECT_FALSE(daily->Holder->IsActiveInHierarchy());
    EXPECT_FALSE(special->Holder->IsActiveInHierarchy());
}

// The two buttons take turns in one place; the turns wait while a dialog is open.
TEST_F(BonusesFlowTest, TheButtonsFlipInOnePlaceAndHoldStillUnderADialog) {
    Start(true);
    auto* flip = Flip();
    ASSERT_NE(flip, nullptr);
    auto* daily = Button<TimedBonusSystem::DailyBonusBehaviour>();
    auto* special = Button<TimedBonusSystem::TimedBonusBehaviour>();
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(special, nullptr);
    // Starts from a known face without holding it, so the next turn comes by itself.
    flip->SetState(0, false);
    // A turn moves the buttons between two parents: the shown one hangs under StateTop, the other
    // under StateBottom.
    EXPECT_EQ(daily->GetGameObject().GetParent(), &flip->StateTop->GetGameObject());
    EXPECT_EQ(special->GetGameObject().GetParent(), &flip->StateBottom->GetGameObject());
    Game.Tick(110);
    EXPECT_EQ(flip->GetStateStatus(), 1);
    EXPECT_EQ(special->GetGameObject().GetParent(), &flip->StateTop->GetGameObject());

    Player->Resolve<GameView::DialogManager>()->Open("DailyBonus");
    Game.Tick(2);
    EXPECT_TRUE(flip->IsPaused());
    // Far more than the 110 ticks that brought the turn above, yet the face stays at 1 while the
    // dialog is open.
    Game.Tick(300);
    EXPECT_EQ(flip->GetStateStatus(), 1);
}

// The booster days carry an information button that tells what the booster does; the others none.
TEST_F(BonusesFlowTest, TheBoosterCellsInformationButtonTellsWhatTheBoosterDoes) {
    Start(true);
    Player->Resolve<GameView::DialogManager>()->Open("DailyBonus");
    Game.Tick(30);
    engine::GameObject* dialog = Player->TopDialog();
    ASSERT_NE(dialog, nullptr);
    auto* cells = dialog->GetComponent<DailyBonusView::DailyBonusDialogBehaviour>();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->Cells.size(), 14u);
    // Collecting the indices lets a single comparison check both that the booster cells have the
    // button and that the others do not. They count from zero, so index 2 is the third day.
    std::vector<std::size_t> withInfo;
    for (std::size_t i = 0; i < cells->Cells.size(); ++i) {
        ASSERT_NE(cells->Cells[i].Info, nullptr);
        if (cells->Cells[i].Info->IsActiveInHierarchy()) {
            withInfo.push_back(i);
        }
    }
    EXPECT_EQ(withInfo, (std::vector<std::size_t>{2, 3, 7, 11})) << "Business, Welfare100, Income, Business";

    const auto hints = Player->Resolve<GameView::PopUpHintManager>();
    // Checked before the tap, so that the hint seen later can only come from it.
    EXPECT_FALSE(hints->IsVisible());
    TapOn(*cells->Cells[2].Info);
    Game.Tick(10);
    ASSERT_TRUE(hints->IsVisible());
    EXPECT_EQ(Game.Find("Canvas/HintsLayer/PopUpHint")
                  ->GetComponentInChildren<engine::widgets::Text>(true)
                  ->GetText(),
              "Your businesses collect their income by themselves for 30 minutes");
}

// While the main tutorial runs neither button shows, however due the bonuses are; its end brings
// both. The game has no tutorial stage to play yet, so the test lists one that never starts.
TEST_F(BonusesFlowTest, BothButtonsWaitForTheEndOfTheMainTutorial) {
    Start(true);
    auto* daily = Button<TimedBonusSystem::DailyBonusBehaviour>();
    auto* special = Button<TimedBonusSystem::TimedBonusBehaviour>();
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(special, nullptr);
    EXPECT_TRUE(daily->Holder->IsActiveInHierarchy()) << "an unplayable tutorial holds nothing back";

    // A stage with this script stays unplayed: it is never ready, and its steps end at once.
    // Listing it is enough to leave the main tutorial unfinished.
    class Waiting final : public Tutorial::IScript {
    public:
        bool IsReady() override { return false; }
        engine::Routine GetSteps(Tutorial::TutorialLayer&) override { co_return; }
    };
    const auto progress = Player->Resolve<Tutorial::TutorialProgress>();
    Player->Resolve<Tutorial::TutorialStarter>()->AddStage(std::make_shared<Tutorial::Stage>(
        std::string(Tutorial::TutorialProgress::MainPartEnd), std::make_shared<Waiting>(), progress));
    const auto gate = Player->Resolve<RewardSystem::IMainTutorialGuard>();
    // The guard was already open, because no stage was listed when the life started. It has to be
    // reset before it takes the new stage into account, and the posted update then makes the
    // buttons follow.
    gate->Reset(false);
    Player->Resolve<UpdateDispatcher>()->Post();
    EXPECT_FALSE(gate->IsCompleted());
    EXPECT_FALSE(daily->Holder->IsActiveInHierarchy());
    EXPECT_FALSE(special->Holder->IsActiveInHierarchy());

    // The stage is marked before the event is sent, so that whoever handles the event already
    // finds it passed.
    progress->MarkStageAsPassed(Tutorial::TutorialProgress::MainPartEnd);
    Player->Resolve<Tutorial::TutorialEventsDispatcher>()->OnStageMarkedFinished(
        Tutorial::TutorialProgress::MainPartEnd);
    Game.Tick(2);
    EXPECT_TRUE(daily->Holder->IsActiveInHierarchy());
    EXPECT_TRUE(special->Holder->IsActiveInHierarchy());
    EXPECT_FALSE(daily->Glow->IsActiveInHierarchy()) << "a new ladder starts with the tutorial's end";
    // Wiping the progress would make the tutorial look unfinished again, but a guard that has once
    // completed stays so until its own Reset.
    progress->Reset();
    EXPECT_TRUE(gate->IsCompleted()) << "the latch holds the gate open";
}

}  // namespace
}  // namespace ProjectUtils
