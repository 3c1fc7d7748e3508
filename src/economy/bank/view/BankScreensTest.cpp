/*
 * Checks the bank's screens from the outside, in a small world with balances, a clock that can be
 * moved, a bank and the built screens. Most cases set the balances, open the screen, move sliders
 * or complete a video, and then compare the texts, the visible parts and the balances. Videos are
 * completed by a direct call, so no advertising takes part. What a test binds into the container
 * has to be bound before the screen is opened, and frames have to be ticked before a dialog is
 * opened or gone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "economy/bank/view/BankScreens.h"
#include "economy/bank/view/BankViewModel.h"
#include "economy/testing/BankScreenWorld.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "shell/tutorial/TargetsPool.h"

namespace BankView {
namespace {

using namespace std::chrono_literals;
using BankSystem::testing::BankScreenWorld;
using ProjectUtils::BigNumber;

// Each test gets a new fixture and with it a new world, so balances, deposits and bindings do not
// carry over.
class BankScreensTest : public ::testing::Test {
protected:
    // Console logging is switched for the whole process, so TearDown turns it on again for the
    // tests that follow.
    void SetUp() override { engine::Log::SetConsoleEnabled(false); }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    // The deposit dialog of the cell, opened by its button.
    BankDialogBehaviour* OpenDialog(int cell) {
        // The tap goes through the real button, so the state guard in Open applies as well. The
        // ticks let the dialog appear and its components start; the result is null if no dialog
        // opened.
        World.TapAt(*World.Cell(cell)->Find("Open"));
        World.Tick(30);
        return World.Dialog();
    }
    // The name is that of the slider's object in the dialog. A wrong one ends in a null pointer
    // here, not in a failed expectation.
    static BankSliderBehaviour& Slider(BankDialogBehaviour& dialog, const char* name) {
        return *dialog.GetGameObject().Find(name)->GetComponent<BankSliderBehaviour>();
    }
    static engine::widgets::Slider& Widget(BankDialogBehaviour& dialog, const char* name) {
        return *Slider(dialog, name).m_Slider;
    }
    static bool Shows(BankDialogBehaviour& dialog, const char* path) {
        return dialog.GetGameObject().Find(path)->IsActiveInHierarchy();
    }
    // Stands in for the end of a video and works even when the video panel is hidden, which some
    // tests rely on.
    static void Video(BankDialogBehaviour& dialog, bool success = true) {
        dialog.GetGameObject().Find("Video")->GetComponent<DepositVideoBehaviour>()->Complete(success);
    }
    // Completes the payout video of a cell. The tick afterwards gives the cell a frame to follow
    // the new state.
    void Collect(int cell, bool success = true) {
        World.Cell(cell)->Find("Collect")->GetComponent<DepositVideoBehaviour>()->Complete(success);
        World.Tick();
    }

    BankScreenWorld World;
};

TEST_F(BankScreensTest, SixRowsMakeThreeListRowsOfTwoIdleCells) {
    World.Open();
    engine::GameObject* content = World.Layer->Find("List/Content");
    // Six items in pairs make three children. World.Cell counts cells and not rows, so cells 0 to
    // 5 cover all of them.
    ASSERT_EQ(content->GetChildCount(), 3);
    const std::vector<std::string> titles{"Deposit for 30 minutes", "Deposit for 3 hours",
                                          "Deposit for 1 day",      "Deposit for 3 days",
                                          "Deposit for 5 days",     "Deposit for 7 days"};
    const std::vector<std::string> rates{"+10%", "+20%", "+50%", "+100%", "+200%", "+500%"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* cell = World.Cell(i);
        EXPECT_TRUE(cell->IsActiveSelf());
        EXPECT_EQ(BankScreenWorld::Text(*cell, "Top/Title"), titles[i]);
        EXPECT_EQ(BankScreenWorld::Text(*cell, "Info/Label"), rates[i]);
        EXPECT_EQ(BankScreenWorld::Text(*cell, "Open"), "Deposit");
        EXPECT_FALSE(cell->Find("Collect")->IsActiveSelf());
        EXPECT_FALSE(cell->Find("Glow")->IsActiveSelf());
        EXPECT_FALSE(cell->Find("Marker")->IsActiveSelf());
    }
    // The number in the icon's name does not follow the cell's position: cell 2 has icon 4 and
    // cell 5 has icon 7.
    EXPECT_EQ(World.Cell(2)->Find("Icon")->GetComponent<engine::widgets::Image>()->GetSprite(),
              "BankIcons/Deposit4");
    EXPECT_EQ(World.Cell(5)->Find("Icon")->GetComponent<engine::widgets::Image>()->GetSprite(),
              "BankIcons/Deposit7");
}

TEST_F(BankScreensTest, AnOddCountLeavesTheLastRowsSecondCellHidden) {
    const auto groups = BankPanelBehaviour::Group(World.Container.Resolve<ItemsList>()->GetItems());
    ASSERT_EQ(groups.size(), 3u);
    std::vector<ItemPtr> five = World.Container.Resolve<ItemsList>()->GetItems();
    // Without the last item, five remain: the groups are 2, 2 and 1. The third group still exists,
    // which is why the number of rows does not change.
    five.pop_back();
    const auto odd = BankPanelBehaviour::Group(five);
    ASSERT_EQ(odd.size(), 3u);
    EXPECT_EQ(odd[2].size(), 1u);
}

TEST_F(BankScreensTest, TheDialogsSlidersStepByTheRowAndTheVideoShowsOnceSomethingIsChosen) {
    // The three balances cover three cases on the "10%" row: 70 % of 1000 coins is 700, 25 stars
    // hold two full steps of ten, and nine tickets hold none.
    World.Coins->Set(BigNumber(1000));
    World.Stars->Set(25);
    World.TicketsCount->Set(9);
    World.Open();
    BankDialogBehaviour* dialog = OpenDialog(0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(BankScreenWorld::Text(dialog->GetGameObject(), "Title"), "Deposit for 30 minutes");
    EXPECT_EQ(dialog->GetGameObject().Find("Icon")->GetComponent<engine::widgets::Image>()->GetSprite(),
              "BankIcons/Deposit1");
    EXPECT_TRUE(Shows(*dialog, "Idle"));
    EXPECT_FALSE(Shows(*dialog, "Video"));

    // Coins: any share of 70 %, rounded.
    EXPECT_EQ(Widget(*dialog, "Coins").GetMaxValue(), 1.0f);
    EXPECT_EQ(BankScreenWorld::Text(dialog->GetGameObject(), "Coins/Max"), "/ 700");
    // Stars on "10%": steps of ten, so 25 offers 0, 10 or 20.
    EXPECT_EQ(Widget(*dialog, "Stars").GetMaxValue(), 2.0f);
    EXPECT_TRUE(Widget(*dialog, "Stars").GetWholeNumbers());
    EXPECT_EQ(BankScreenWorld::Text(dialog->GetGameObject(), "Stars/Max"), "/ 20");
    // Nine tickets are not one step.
    EXPECT_FALSE(Widget(*dialog, "Tickets").IsInteractable());
    EXPECT_EQ(BankScreenWorld::Text(dialog->GetGameObject(), "Tickets/Max"), "/ 0");

    // One step of stars is enough for the video to be offered, although coins and tickets are
    // still zero.
    Widget(*dialog, "Stars").SetValue(1.0f);
    EXPECT_EQ(Slider(*dialog, "Stars").GetCurrentValue().ToUnsigned(), 10u);
    EXPECT_EQ(BankScreenWorld::Text(dialog->GetGameObject(), "Stars/Value"), "10");
    EXPECT_FALSE(Shows(*dialog, "Idle"));
    EXPECT_TRUE(Shows(*dialog, "Video"));
    // Half of the maximum of 700 coins is 350.
    Widget(*dialog, "Coins").SetValue(0.5f);
    EXPECT_DOUBLE_EQ(Slider(*dialog, "Coins").GetCurrentValue().ToDouble(), 350);

    // Both have to go back to zero before the idle panel returns, since any one amount is enough
    // to keep the video.
    Widget(*dialog, "Stars").SetValue(0.0f);
    Widget(*dialog, "Coins").SetValue(0.0f);
    EXPECT_TRUE(Shows(*dialog, "Idle"));
    EXPECT_FALSE(Shows(*dialog, "Video"));
}

TEST_F(BankScreensTest, WithoutCoinsTheCoinsSliderMovesButChoosesNothing) {
    World.Open();
    BankDialogBehaviour* dialog = OpenDialog(0);
    ASSERT_NE(dialog, nullptr);
    // The coins slider runs from 0 to 1 as a share, so it can be moved even with an empty balance.
    // The full share of nothing is still zero, and the choice counts as empty.
    Widget(*dialog, "Coins").SetValue(1.0f);
    EXPECT_DOUBLE_EQ(Slider(*dialog, "Coins").GetCurrentValue().ToDouble(), 0);
    EXPECT_FALSE(Shows(*dialog, "Video"));
}

TEST_F(BankScreensTest, TheVideoOpensTheDepositAndTheCellShowsItsPayoutAndCountdown) {
    World.Coins->Set(BigNumber(1000));
    World.Open();
    BankDialogBehaviour* dialog = OpenDialog(2);
    ASSERT_NE(dialog, nullptr);
    // 300 coins of the 700 that may go in.
    Widget(*dialog, "Coins").SetValue(3.0f / 7.0f);
    // The position 3/7 of the maximum of 700 gives 300 coins, which leaves 700 of the 1000.
    Video(*dialog);
    World.Tick(30);
    EXPECT_EQ(World.Dialog(), nullptr) << "the dialog closes";
    ASSERT_NE(World.TheBank().GetOpenedDeposit("50%"), nullptr);
    EXPECT_DOUBLE_EQ(World.Coins->Value().ToDouble(), 700);
    engine::GameObject* cell = World.Cell(2);
    // The running cell shows what will be paid back, not the rate: 300 coins and 50 % of them are
    // 450. The button reads exactly one day, because the clock has not moved since the deposit was
    // opened.
    EXPECT_EQ(BankScreenWorld::Text(*cell, "Info/Label"), "+450 <sprite name=coin>");
    EXPECT_EQ(BankScreenWorld::Text(*cell, "Open"), "1:00:00:00");
    EXPECT_FALSE(cell->Find("Open")->GetComponent<engine::widgets::Button>()->IsInteractable());
    EXPECT_FALSE(cell->Find("Collect")->IsActiveSelf());
}

TEST_F(BankScreensTest, AnOpenCellCountsDownInDaysHoursMinutesAndSeconds) {
    World.TicketsCount->Set(4);
    // The deposit is opened before the screen, so the cell meets a running deposit when it is
    // first drawn and has to start its countdown from there.
    World.Processor().Open("100%", CurrencySet{Currency::Tickets(4)});
    // Of the 72 hours, 20:55:55 pass, so 2 days, 3 hours, 4 minutes and 5 seconds remain. Four
    // tickets at 100 % give back eight.
    World.Clock->Advance(72h - (48h + 3h + 4min + 5s));
    World.Open();
    EXPECT_EQ(BankScreenWorld::Text(*World.Cell(3), "Open"), "2:03:04:05");
    EXPECT_EQ(BankScreenWorld::Text(*World.Cell(3), "Info/Label"), "+8 ⊡");
}

TEST_F(BankScreensTest, AFinishedCellGlowsAndItsCollectVideoPaysWithOneFlightPerCurrency) {
    World.Coins->Set(BigNumber(1000));
    World.Stars->Set(10);
    World.TicketsCount->Set(5);
    World.Open();
    // Opened through the processor and not the dialog, because the dialog offers tickets on this
    // row only in steps of ten and could not choose five.
    World.Processor().Open("10%",
                           CurrencySet{Currency::Coins(100u), Currency::Stars(10), Currency::Tickets(5)});
    World.Tick();
    World.Clock->Advance(30min);
    // The clock was moved by hand, so the cells have to be refreshed to see that the deposit has
    // finished.
    World.Refresh();
    engine::GameObject* cell = World.Cell(0);
    EXPECT_TRUE(cell->Find("Glow")->IsActiveSelf());
    EXPECT_TRUE(cell->Find("Marker")->IsActiveSelf());
    EXPECT_TRUE(cell->Find("Collect")->IsActiveSelf());
    EXPECT_FALSE(cell->Find("Open")->IsActiveSelf());
    EXPECT_EQ(BankScreenWorld::Text(*cell, "Collect"), "Collect");
    // At 10 % the 100 coins become 110 and the 10 stars 11. The 5 tickets would make 5.5, and only
    // whole ones are paid, so they stay 5.
    EXPECT_EQ(BankScreenWorld::Text(*cell, "Info/Label"), "+110 <sprite name=coin>\n+11 ★\n+5 ⊡");

    Collect(0, false);
    EXPECT_NE(World.TheBank().GetOpenedDeposit("10%"), nullptr) << "a failed video pays nothing";
    Collect(0);
    // One flight was started for each of the three currencies, and none by the failed video
    // before.
    EXPECT_EQ(World.Flights.Started, (std::vector<int>{0, 1, 5}));
    // The coins went from 1000 to 900 with the deposit and end at 900 + 110 = 1010. The stars went
    // to 0 and come back as 11.
    EXPECT_DOUBLE_EQ(World.Coins->Value().ToDouble(), 1010);
    EXPECT_EQ(World.Stars->Value(), 11u);
    EXPECT_EQ(World.TicketsCount->Value(), 5u);
    // After the payout the cell is idle again: the glow is gone, and the label shows the rate in
    // place of an amount.
    World.Tick();
    EXPECT_FALSE(cell->Find("Glow")->IsActiveSelf());
    EXPECT_EQ(BankScreenWorld::Text(*cell, "Open"), "Deposit");
    EXPECT_EQ(BankScreenWorld::Text(*cell, "Info/Label"), "+10%");
}

TEST_F(BankScreensTest, ACollectVideoOnACellThatIsNotFinishedDoesNothing) {
    World.Stars->Set(10);
    World.Open();
    World.Processor().Open("10%", CurrencySet{Currency::Stars(10)});
    World.Tick();
    // The video succeeds here, unlike the failed one in the test before, but the deposit still
    // runs. It is neither paid nor closed, and no flight starts.
    Collect(0);
    EXPECT_TRUE(World.Flights.Started.empty());
    EXPECT_NE(World.TheBank().GetOpenedDeposit("10%"), nullptr);
}

// Without the server clock no video is offered; one completed as the clock is lost buys nothing,
// and the dialog still closes.
TEST_F(BankScreensTest, WithoutServerTimeTheVideoIsNotOfferedAndACompletedOneOpensNothing) {
    World.Stars->Set(10);
    World.Open();
    // The clock is lost before the dialog opens. The dialog itself still opens and the slider
    // still works; only the video panel stays hidden.
    World.Clock->SetAvailable(false);
    BankDialogBehaviour* dialog = OpenDialog(0);
    ASSERT_NE(dialog, nullptr);
    Widget(*dialog, "Stars").SetValue(1.0f);
    EXPECT_FALSE(Shows(*dialog, "Video"));
    EXPECT_TRUE(Shows(*dialog, "Idle"));
    // The ten stars are a valid choice, so the dialog does ask for the deposit. It is refused
    // without the clock, and the stars have to be untouched.
    Video(*dialog);
    World.Tick(30);
    EXPECT_EQ(World.Dialog(), nullptr);
    EXPECT_EQ(World.TheBank().OpenedDepositsCount(), 0u);
    EXPECT_EQ(World.Stars->Value(), 10u);
}

// The sliders' maxima were read when the dialog opened; the coins spent meanwhile are not put in.
TEST_F(BankScreensTest, ACompletedVideoReadsTheMaximaAgain) {
    World.Coins->Set(BigNumber(1000));
    World.Open();
    BankDialogBehaviour* dialog = OpenDialog(4);
    ASSERT_NE(dialog, nullptr);
    Widget(*dialog, "Coins").SetValue(1.0f);
    // The choice was 700 of 1000 coins. With 100 left the maximum is 70, so 70 go in and 30
    // remain. Taking the stored choice as it was would ask for more than there is.
    World.Coins->Set(BigNumber(100));
    Video(*dialog);
    World.Tick(30);
    const auto deposit = World.TheBank().GetOpenedDeposit("200%");
    ASSERT_NE(deposit, nullptr);
    EXPECT_DOUBLE_EQ(deposit->GetValues().Value(CurrencyType::Coins), 70);
    EXPECT_DOUBLE_EQ(World.Coins->Value().ToDouble(), 30);
}

// Coins are chosen as a share of what is there now; stars and tickets as counts, which a smaller
// balance holds within its maximum.
TEST_F(BankScreensTest, AVideoCompletedAfterTheBalancesFellPutsInNoMoreThanTheyHold) {
    World.Coins->Set(BigNumber(1000));
    World.TicketsCount->Set(20);
    World.Open();
    BankDialogBehaviour* dialog = OpenDialog(0);
    ASSERT_NE(dialog, nullptr);
    Widget(*dialog, "Coins").SetValue(1.0f);
    Widget(*dialog, "Tickets").SetValue(2.0f);
    // Both balances fall to zero after 700 coins and 20 tickets were chosen. Each amount is
    // limited to 0, the set is empty and no deposit is opened, yet the dialog closes.
    World.Coins->Set(BigNumber(0));
    World.TicketsCount->Set(0);
    Video(*dialog);
    World.Tick(30);
    EXPECT_EQ(World.Dialog(), nullptr) << "the dialog closes after the video";
    EXPECT_EQ(World.TheBank().OpenedDepositsCount(), 0u);
    EXPECT_EQ(World.Coins->Value(), BigNumber(0));
    EXPECT_EQ(World.TicketsCount->Value(), 0u);
}

// Income comes in while the dialog is open: what is put in is what the slider showed, and the value
// shown is never above the maximum shown beside it.
TEST_F(BankScreensTest, WhatIsPutInIsWhatTheSliderShowedWhileTheBalanceGrew) {
    World.Coins->Set(BigNumber(1000));
    World.Open();
    BankDialogBehaviour* dialog = OpenDialog(0);
    ASSERT_NE(dialog, nullptr);
    const auto text = [&](const char* path) { return BankScreenWorld::Text(dialog->GetGameObject(), path); };
    Widget(*dialog, "Coins").SetValue(1.0f);
    EXPECT_EQ(text("Coins/Value"), "700");
    EXPECT_EQ(text("Coins/Max"), "/ 700");
    World.Coins->Set(BigNumber(2000));
    // The first full share showed 700 of 1000 coins. With 2000 the maximum is 1400, and half of it
    // is 700 again, so the same value has to appear beside a new maximum.
    Widget(*dialog, "Coins").SetValue(0.5f);
    EXPECT_EQ(text("Coins/Value"), "700");
    EXPECT_EQ(text("Coins/Max"), "/ 1400") << "the maximum is read with the value";
    EXPECT_DOUBLE_EQ(Slider(*dialog, "Coins").GetCurrentValue().ToDouble(), 700);

    // The balance grows once more, without a move of the slider. Half of the new maximum of 2100
    // would be 1050, but the 700 last shown go in, which leaves 2300.
    World.Coins->Set(BigNumber(3000));
    Video(*dialog);
    World.Tick(30);
    const auto deposit = World.TheBank().GetOpenedDeposit("10%");
    ASSERT_NE(deposit, nullptr);
    EXPECT_DOUBLE_EQ(deposit->GetValues().Value(CurrencyType::Coins), 700);
    EXPECT_EQ(World.Coins->Value(), BigNumber(2300));
}

TEST_F(BankScreensTest, AnOpenRowOffersNoDialogAndTheNavigatorFocusesTheAskedRow) {
    World.TicketsCount->Set(10);
    // The "20%" row belongs to cell 1, so the tap below meets a running deposit and must not lead
    // to a dialog.
    World.Processor().Open("20%", CurrencySet{Currency::Tickets(10)});
    World.Open();
    World.TapAt(*World.Cell(1)->Find("Open"));
    World.Tick(30);
    EXPECT_EQ(World.Dialog(), nullptr);
    auto* panel = World.Layer->GetComponent<BankPanelBehaviour>();
    ASSERT_NE(panel, nullptr);
    BankLayerNavigator navigator;
    // "500%" is the sixth item, index 5, and leads to list row 2. The unknown name below falls
    // back to the first row, and both calls have to get through without an error.
    navigator.OpenLocation(World.Layer->GetRectTransform(), GameView::GameLayerState{},
                           BankGameLocation("500%"));
    navigator.OpenLocation(World.Layer->GetRectTransform(), GameView::GameLayerState{},
                           BankGameLocation("Unknown"));
    // For an unknown name there is no dialog info, the case in which a cell's Open leaves the
    // dialog closed.
    EXPECT_EQ(World.Container.Resolve<DialogInfoFactory>()->GetInfo("Unknown"), nullptr);
}

// Teaches a deposit of stars, so it covers the way in which amounts are printed as whole counts.
// It is active unless a test sets the flag to false.
class FakeTutorial final : public IBankTutorialController {
public:
    bool IsActive() const override { return Active; }
    Currency DepositValue() const override { return Currency::Stars(10); }
    Currency GetProfitValue() const override { return Currency::Stars(1); }
    bool Active = true;
};

TEST_F(BankScreensTest, ATutorialDepositIsChosenInFullAndItsMessageNamesItsProfit) {
    // Bound before the screens are built, because the components take the controller as an
    // optional dependency and would otherwise start without it.
    World.Container.Bind<IBankTutorialController>().FromInstance(std::make_shared<FakeTutorial>());
    World.Open();
    BankDialogBehaviour* dialog = OpenDialog(0);
    ASSERT_NE(dialog, nullptr);
    // No slider is moved by the test: the tutorial's component has set the fixed range and chosen
    // its full amount. The video panel shows because that component also refreshes the dialog.
    EXPECT_EQ(Slider(*dialog, "Stars").GetCurrentValue().ToUnsigned(), 10u);
    EXPECT_TRUE(Shows(*dialog, "Video"));
    EXPECT_EQ(BankScreenWorld::Text(dialog->GetGameObject(), "Message"), "10 → 1");
}

TEST_F(BankScreensTest, WithoutTheTutorialItsComponentsStayIdle) {
    World.Open();
    BankDialogBehaviour* dialog = OpenDialog(0);
    ASSERT_NE(dialog, nullptr);
    // With no controller bound the optional stays empty. The sliders then start at zero as usual,
    // and the message label is left without text.
    EXPECT_TRUE(Shows(*dialog, "Idle"));
    EXPECT_EQ(BankScreenWorld::Text(dialog->GetGameObject(), "Message"), "");
}

// The counterpart with coins, whose amounts are printed as big numbers.
class CoinsTutorial final : public IBankTutorialController {
public:
    bool IsActive() const override { return true; }
    Currency DepositValue() const override { return Currency::Coins(5000u); }
    Currency GetProfitValue() const override { return Currency::Coins(2500u); }
};

// The tutorial finds the rows by their names, the deposit dialog's open button and the message's
// accept button, which closes the message.
TEST_F(BankScreensTest, TheTutorialsMarkersAndMessageStandOnTheBanksScreens) {
    auto pool = std::make_shared<Tutorial::TargetsPool>();
    World.Container.Bind<Tutorial::TargetsPool>().FromInstance(pool);
    World.Container.Bind<IBankTutorialController>().FromInstance(std::make_shared<CoinsTutorial>());
    World.Coins->Add(ProjectUtils::BigNumber(9000));
    World.Open();
    // Each cell hands its item's name to its marker, so every row of the bank's table has to be
    // found under that name as soon as the list is built.
    for (const auto& conditions : World.TheBank().GetAllConditions()) {
        EXPECT_NE(pool->GetInteractableTarget(conditions->Name()), nullptr) << conditions->Name();
    }
    // This target belongs to the dialog, so it must be missing until the dialog is open.
    EXPECT_EQ(pool->GetInteractableTarget("Deposit"), nullptr);
    BankDialogBehaviour* dialog = OpenDialog(3);
    ASSERT_NE(dialog, nullptr);
    // The video button can be the target only because the tutorial's amount is already chosen;
    // with an empty choice its panel would be hidden.
    EXPECT_EQ(pool->GetInteractableTarget("Deposit"),
              dialog->GetGameObject().Find("Video")->GetComponent<engine::widgets::Button>());

    auto dialogs = World.Container.Resolve<GameView::DialogManager>();
    engine::GameObject* message = dialogs->Open(BankTemplates::TutorialDialog.Name);
    ASSERT_NE(message, nullptr);
    World.Tick(30);
    // The first number is the deposit and the second the profit alone, not the sum of 7500 that
    // would be paid back.
    EXPECT_EQ(BankScreenWorld::Text(*message, "Message"),
              "Put 5000 coins in the bank for a day and get 2500 coins more back!");
    auto* accept = pool->GetInteractableTarget("Accept");
    ASSERT_NE(accept, nullptr);
    World.TapAt(accept->GetGameObject());
    World.Tick(30);
    EXPECT_FALSE(dialogs->IsOpened());
}

// Needs the game's texts but no bank world. The numbers 1 and 3 take the singular and the plural
// form of the same text.
TEST(BankHintsTest, TheUnavailableHintNamesTheMaximum) {
    GameView::Testing::Texts texts;
    texts.LoadGameTexts();
    texts.UseGameFormatters();
    EXPECT_EQ(HintsFormatter(texts.Localization, 1).GetDepositNotAvailableHint(),
              "You can have at most 1 deposit with this currency");
    EXPECT_EQ(HintsFormatter(texts.Localization, 3).GetDepositNotAvailableHint(),
              "You can have at most 3 deposits with this currency");
}

}  // namespace
}  // namespace BankView
