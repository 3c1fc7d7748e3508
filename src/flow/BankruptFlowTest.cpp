/*
 * Drives a bankruptcy from its start to each way out: a coins reward, a ticket payment, a
 * transport leaving the inventory, or a confirmed new life. It begins either with days lived until
 * a settlement fails or with a direct call to the initiator. The pending state and the dialog are
 * separate: the state is set at once, while the dialog appears when the task queue is run for a
 * location. The last test restarts the game on the same folder to check the saved record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/video/CounterBasedReward.h"
#include "core/CharacterState.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/items/Inventory.h"
#include "core/loop/Calendar.h"
#include "core/loop/GameLoop.h"
#include "core/money/Balance.h"
#include "core/payments/IBankruptInitiator.h"
#include "core/speedup/GameSpeed.h"
#include "core/speedup/GameSpeedSwitcher.h"
#include "currencies/tickets/TicketsBalance.h"
#include "economy/bankrupt/BankruptDialogs.h"
#include "economy/bankrupt/BankruptModel.h"
#include "economy/bankrupt/SellingLists.h"
#include "economy/model/BusinessManager.h"
#include "engine/GameObject.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/UpdateDispatcher.h"
#include "frame/game/GameState.h"
#include "frame/save/SaveProcessor.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/model/CoinsReward.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/TasksQueue.h"

namespace ProjectUtils {
namespace {

// A bankruptcy in a life of the whole game: the month that cannot be paid, the dialog, the ways
// out and the new life.
class BankruptFlowTest : public Testing::NewLifeTest {
protected:
    // Stops the clock on arrival, so the days in these tests pass through explicit NextDay calls
    // until a test sets another speed.
    void OnArrival() override { Resolve<GameView::GameSpeedSwitcher>()->SetSpeed(GameView::GameSpeed::Zero); }
    void SetUp() override {
        NewLifeTest::SetUp();
        Player = std::make_unique<Testing::PlayerDriver>(*Game);
    }
    // Player was built on *Game, so it goes before the base takes the game down. The save test has
    // already emptied it, and resetting an empty pointer does nothing.
    void TearDown() override {
        Player.reset();
        NewLifeTest::TearDown();
    }

    // Food to pay for and no coins: the next month's settlement cannot pay.
    void LiveIntoAnUnpaidMonth() {
        Resolve<GameCore::IItemsNameProcessor>()->Activate("Food1");
        // The coins are cleared after the food is activated, so whatever the life started with
        // cannot pay for the month.
        Resolve<GameCore::Balance>()->Set(BigNumber());
        const auto loop = Resolve<GameCore::GameLoop>();
        const auto calendar = Resolve<GameCore::Calendar>();
        // Forty days is longer than any calendar month, so a month's end falls inside the loop
        // wherever it starts. The bound also ends the loop if no bankruptcy comes, so a test that
        // depends on it has to check Pending or the dialog.
        for (int day = 0; day < 40 && !Resolve<BankruptSystem::State>()->IsInitiated(); ++day) {
            loop->NextDay();
        }
    }
    // Asks for an object that is present and active in the hierarchy, so a dialog that exists but
    // is hidden counts as not shown.
    bool DialogShows(std::string_view path) {
        engine::GameObject* object =
            Game->Find(std::string(Testing::PlayerDriver::Dialogs) + "/" + std::string(path));
        return object != nullptr && object->IsActiveInHierarchy();
    }
    // Finds the object whether or not it is active and returns null if there is none. Use
    // DialogShows when visibility matters.
    engine::GameObject* DialogPart(std::string_view path) {
        return Game->Find(std::string(Testing::PlayerDriver::Dialogs) + "/" + std::string(path));
    }
    // Runs the task queue for the given location and lets the screen settle. The tests pass
    // different locations because the dialog must come up at each of them.
    void ShowAt(std::string_view location) {
        Resolve<GameTasks::TasksQueue>()->StartNextTask(location);
        Game->Tick(Testing::PlayerDriver::SettleFrames);
    }
    bool Pending() { return Resolve<BankruptSystem::State>()->IsInitiated(); }

    std::unique_ptr<Testing::PlayerDriver> Player;
};

TEST_F(BankruptFlowTest, AnUnpaidMonthTakesTheCoinsAndShowsTheDialogAtAnyPlaceUntilACoinsReward) {
    LiveIntoAnUnpaidMonth();
    ASSERT_TRUE(Pending());
    // The unpaid settlement leaves the balance at zero and not below it, so the reward further
    // down is counted from zero.
    EXPECT_EQ(Resolve<GameCore::Balance>()->Value(), BigNumber());
    ShowAt("Job");
    ASSERT_TRUE(Resolve<GameView::DialogManager>()->IsOpened());
    ASSERT_NE(DialogPart("BankruptDialogPanel"), nullptr);
    EXPECT_FALSE(DialogPart("BankruptDialogPanel/SellCollection")
                     ->GetComponent<engine::widgets::Button>()
                     ->GetInteractable())
        << "the collection sells nothing in this game";

    Resolve<RewardSystem::RewardConsumer>()->Consume(RewardSystem::CoinsReward(BigNumber(300)));
    // The state clears as soon as the reward is consumed. The dialog needs the Post and the ticks
    // below before it closes.
    EXPECT_FALSE(Pending());
    EXPECT_EQ(Resolve<GameCore::Balance>()->Value(), BigNumber(300)) << "the coins of the reward stay";
    Resolve<UpdateDispatcher>()->Post();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_FALSE(Resolve<GameView::DialogManager>()->IsOpened()) << "the dialog goes by itself";
}

// The dialog and the confirmation it opens over itself hold the days: no month is settled while
// the player decides, and the days come back once the way out is found.
TEST_F(BankruptFlowTest, NoDayPassesWhileTheDialogWaitsForAnAnswer) {
    LiveIntoAnUnpaidMonth();
    ShowAt("Job");
    ASSERT_TRUE(DialogShows("BankruptDialogPanel"));
    auto speed = Resolve<GameView::GameSpeedSwitcher>();
    // Set once the dialog is up, so that a still calendar is the dialog's doing and not that of
    // the zero speed from OnArrival.
    speed->SetSpeed(GameView::GameSpeed::Normal);
    const auto calendar = Resolve<GameCore::Calendar>();
    const auto day = calendar->GetTimeInGame();
    // Two months of frames of a day each.
    Player->Play(62.0, 1.0f, nullptr);
    EXPECT_EQ(calendar->GetTimeInGame(), day);

    Player->Tap(*DialogPart("BankruptDialogPanel/GoBankrupt"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_TRUE(DialogShows("ConfirmBankruptDialogPanel"));
    // Another month of day-long frames, this time with two dialogs open.
    Player->Play(31.0, 1.0f, nullptr);
    EXPECT_EQ(calendar->GetTimeInGame(), day) << "nor under the confirmation over it";
    // Declining must return to the first dialog with the bankruptcy still pending, not settle it.
    Player->Tap(*DialogPart("ConfirmBankruptDialogPanel/Decline"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_TRUE(DialogShows("BankruptDialogPanel"));

    Resolve<RewardSystem::RewardConsumer>()->Consume(RewardSystem::CoinsReward(BigNumber(300)));
    Resolve<UpdateDispatcher>()->Post();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_FALSE(Resolve<GameView::DialogManager>()->IsOpened());
    // Five frames of a day each should move the calendar by at least 4, which allows one frame of
    // slack. If either dialog's hold were still in place, the difference would stay at 0.
    Player->Play(5.0, 1.0f, nullptr);
    EXPECT_GE((calendar->GetTimeInGame() - day).count(), 4) << "every hold let go";
}

TEST_F(BankruptFlowTest, TheVideoButtonsChoicePaidWithATicketResolvesIt) {
    LiveIntoAnUnpaidMonth();
    ShowAt("Job");
    ASSERT_NE(DialogPart("BankruptDialogPanel/Video"), nullptr);
    // Two tickets, one more than the price, so the 1 left over shows that exactly one was taken.
    Resolve<Tickets::TicketsBalance>()->Set(2);
    Game->Tap(DialogPart("BankruptDialogPanel/Video")->GetPath());
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    engine::GameObject* choice = DialogPart("CoinsRewardedVideoDialogPanel");
    ASSERT_NE(choice, nullptr);
    Game->Tap(choice->Find("TicketsButton")->GetPath());
    EXPECT_FALSE(Pending());
    EXPECT_EQ(Resolve<Tickets::TicketsBalance>()->Value(), 1u);
    // The balance was emptied by the unpaid month, so 0 + 500 = 500 is the video's amount alone.
    EXPECT_EQ(Resolve<GameCore::Balance>()->Value(), BigNumber(500)) << "the coins video's current amount";
    EXPECT_EQ(Resolve<Ads::VideoReward::CounterBasedReward>()->Counter(), 1u) << "and one of its takes";
}

TEST_F(BankruptFlowTest, ATransportLeavingTheInventoryResolvesIt) {
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Transport1");
    ASSERT_TRUE(Resolve<GameCore::Inventory>()->HasItem("Transport1"));
    // Starts the bankruptcy directly, without an unpaid month, so the transport is the one thing
    // that changes before the state is checked.
    Resolve<GameCore::IBankruptInitiator>()->InitiateBankrupt();
    ShowAt("Main");
    ASSERT_TRUE(Resolve<GameView::DialogManager>()->IsOpened());
    Resolve<GameCore::IItemsNameProcessor>()->Deactivate("Transport1");
    // Checked with no tick in between: leaving the inventory resolves the state at once.
    EXPECT_FALSE(Pending());
}

TEST_F(BankruptFlowTest, ConfirmingStartsANewLifeWithTheSameCharacterAndGameNumber) {
    const auto manager = Resolve<BusinessSystem::BusinessManager>();
    // Exactly the price of the first business, so the purchase can go through. The coins are
    // cleared later by LiveIntoAnUnpaidMonth.
    Resolve<GameCore::Balance>()->Set(BigNumber(manager->Businesses().front()->GetBuyCost()));
    manager->Businesses().front()->TryToBuyBusiness();
    // Copied as a number before the new life, since the game state is resolved again for the
    // comparison.
    const std::uint32_t games = Resolve<GameState>()->GamesCount;
    LiveIntoAnUnpaidMonth();
    ShowAt("Main");
    Player->Tap(*DialogPart("BankruptDialogPanel/GoBankrupt"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    engine::GameObject* confirm = DialogPart("ConfirmBankruptDialogPanel/Confirm");
    ASSERT_NE(confirm, nullptr);
    Player->Tap(*confirm);
    Game->Tick(Testing::PlayerDriver::SettleFrames);

    EXPECT_FALSE(Pending());
    EXPECT_EQ(Game->SceneName(), "Core");
    EXPECT_EQ(Resolve<GameState>()->GamesCount, games);
    EXPECT_EQ(Resolve<GameView::CharacterState>()->Name, "Kim");
    // Resolved again, because the manager at the top was taken from the life that has just ended.
    EXPECT_FALSE(Resolve<BusinessSystem::BusinessManager>()->Businesses().front()->IsCompleted())
        << "the businesses start afresh";
    EXPECT_FALSE(Resolve<GameCore::Inventory>()->HasItem("Food1"));
}

TEST_F(BankruptFlowTest, APendingBankruptcySurvivesSaveAndLoadAndNoneWritesNoRecord) {
    auto processor = Resolve<SaveSystem::SaveProcessor>();
    processor->Save();
    // Save alone does not mean the files are on disk, so the load below waits for the writes to
    // finish.
    processor->WaitForWrites();
    EXPECT_FALSE(SaveSystem::TwoFilesJsonDataStorage(Folder.Path()).Load().contains("Bankrupt"));

    Resolve<GameCore::IBankruptInitiator>()->InitiateBankrupt();
    // No explicit save here: quitting has to write the pending bankruptcy by itself, and the next
    // line reads it back from the folder.
    Game->Quit();
    EXPECT_EQ(SaveSystem::TwoFilesJsonDataStorage(Folder.Path()).Load().at("Bankrupt"), true);
    // The driver goes before the game it was built on, and the old game goes before a new one
    // opens the same folder.
    Player.reset();
    Game.reset();

    // Built and started by hand, outside SetUp, so there is no Player from here on and the checks
    // go through Game and the fixture's helpers.
    Game = std::make_unique<Testing::HeadlessGame>(Folder.Path());
    Game->Game->Start();
    ASSERT_TRUE(Game->TickUntilScene("Core"));
    // The state is back as soon as the scene is reached, before any task has shown the dialog.
    EXPECT_TRUE(Pending());
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ShowAt("MainOnEnter");
    EXPECT_NE(DialogPart("BankruptDialogPanel"), nullptr) << "the dialog comes back";
}

}  // namespace
}  // namespace ProjectUtils
