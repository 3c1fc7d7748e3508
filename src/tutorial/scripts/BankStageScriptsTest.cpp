/*
 * Drives the bank lessons through a test world and reads the outcome from the bank's deposits, the
 * balances and the stage progress. A lesson test fills balances, items or goals, starts the scene
 * with its marked buttons, reports a screen by name to start a stage, and then taps markers and
 * ticks frames. The controller tests skip the scene and call BankTutorialController directly. Each
 * case builds its own world, so deposits, progress and balances do not carry over from one case to
 * the next.
 */
#include "tutorial/scripts/BankStageScripts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/money/Balance.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/tickets/TicketsBalance.h"
#include "economy/bank/Balance.h"
#include "economy/bank/Bank.h"
#include "economy/bank/BankDepositReward.h"
#include "economy/bank/BankDepositRewardConsumer.h"
#include "economy/bank/BankDispatcher.h"
#include "economy/bank/BankInstaller.h"
#include "economy/bank/BankProcessor.h"
#include "economy/bank/CurrencyController.h"
#include "rewards/consumers/RewardConsumer.h"
#include "tutorial/catalogue/TutorialInstallers.h"
#include "tutorial/controls/BankTutorialController.h"
#include "tutorial/goals/Goals.h"
#include "tutorial/testing/BankServices.h"
#include "tutorial/testing/ScriptServices.h"
#include "tutorial/testing/TutorialWorld.h"
#include "util/time/testing/FakeServerTime.h"

namespace Tutorial {
namespace {

using BankSystem::Currency;
using BankSystem::CurrencySet;
using BankSystem::CurrencyType;
using Names = std::vector<std::string>;
using namespace std::chrono_literals;

// Done from the start, at 1 of 1, so a goal built on it can be completed at once.
class DoneTask final : public GoalsSystem::ITask {
public:
    GoalsSystem::Progress GetProgress() const override { return {1, 1}; }
    bool IsCompleted() const override { return true; }
};

// The bank's lessons over the bank's rows as the game has them, real balances and a server clock
// the test holds; the bank button, the rows and the deposit dialog's button are marked buttons.
class BankLessonsWorld : public Testing::TutorialWorld {
public:
    // Nothing is started here, which leaves a test free to set balances, items and goals before
    // the scene exists.
    explicit BankLessonsWorld(bool showTutorial = true) {
        Game->ShowTutorial = showTutorial;
        Bank.Bind(Container);
        Container.Install<BankTutorialInstaller>();
    }

    // Marks the controls the lessons point at, after the scene is there.
    void StartWithControls() {
        // Of the rows only "50%" and "100%" get a button, as these are the ones the lessons below
        // lead to. The buttons stand 60 apart with a size of 50, so one tap cannot fall on two of
        // them.
        Start();
        AddMarkedButton("Bank", {10, 10, 50, 50});
        AddMarkedButton("50%", {70, 10, 50, 50});
        AddMarkedButton("100%", {130, 10, 50, 50});
        AddMarkedButton("Deposit", {190, 10, 50, 50});
    }
    // A goal whose deposit reward the player took.
    void TakeGoalDeposit(const std::string& name, Currency value) {
        // The goal has to be in the list before Complete is called on it. The reward goes to the
        // "100%" row, which is why the goal tests below tap that marker.
        Bank.Goals.push_back(std::make_shared<GoalsSystem::Goal>(
            name, GoalsSystem::GoalGroup::Main, std::make_shared<DoneTask>(),
            std::make_shared<BankSystem::BankDepositReward>("100%", CurrencySet{value})));
        Container.Resolve<GoalsSystem::GoalsList>()->Complete(*Bank.Goals.back());
    }
    // The controls exist only after StartWithControls, and TapThrough dereferences the result
    // without a check.
    engine::GameObject* Marked(const std::string& marker) { return Find("Canvas/MainView/" + marker); }
    // The continue button of the message shown.
    engine::GameObject* Continue() {
        // Several messages may sit in the layer at once, so the first one whose button is active
        // in the hierarchy is taken. The result is null when no message is up.
        engine::GameObject* layer = Find("Canvas/TutorialLayer/PopUpLayer");
        for (int i = 0; layer != nullptr && i < layer->GetChildCount(); ++i) {
            engine::GameObject* button = layer->GetChild(i)->Find("Bubble/Continue");
            if (button != nullptr && button->IsActiveInHierarchy()) {
                return button;
            }
        }
        return nullptr;
    }
    void TapThrough(const Names& markers) {
        for (const std::string& marker : markers) {
            // The three ticks let the routine get through its frame waits and reach the next tap
            // it waits for, before the next marker is tapped.
            Tap(*Marked(marker));
            Tick(3);
        }
    }
    std::shared_ptr<BankTutorialController> Controller() {
        return Container.Resolve<BankTutorialController>();
    }
    // Built after the base class, whose Dispatcher it takes, and before the constructor's body
    // binds it.
    Testing::BankServices Bank{Dispatcher};
};

// With the conditions of 12 hours, 1 day and 3 days in the bank's order, a lesson of a day takes the
// day's row, then the next long enough one; the profit follows the row.
TEST(BankTutorialControllerTest, TheTargetIsTheFirstFreeRowLongEnough) {
    BankLessonsWorld world;
    auto controller = world.Controller();
    controller->Start(BankTutorialInstaller::Settings());
    ASSERT_NE(controller->GetTargetDeposit(), nullptr);
    EXPECT_EQ(controller->GetTargetDeposit()->Name(), "50%");
    // The lesson's 5000 coins at the 50% row earn 2500.
    EXPECT_EQ(controller->GetProfitValue().ToDouble(), 2500.0);
    EXPECT_EQ(controller->GetTargetDeposit(12h)->Name(), "50%") << "the 12-hour row is not in the table";
    EXPECT_EQ(controller->GetTargetDeposit(3h)->Name(), "20%");

    // Exactly the lesson's amount, so the deposit opens and occupies "50%". The same search then
    // moves on to "100%", where 5000 coins earn 5000.
    world.Bank.Coins->Add(ProjectUtils::BigNumber(5000));
    controller->OpenDeposit();
    ASSERT_NE(world.Bank.TheBank->GetOpenedDeposit("50%"), nullptr);
    EXPECT_EQ(controller->GetTargetDeposit()->Name(), "100%");
    EXPECT_EQ(controller->GetProfitValue().ToDouble(), 5000.0);
    EXPECT_EQ(controller->GetTargetDeposit(10 * 24h), nullptr) << "no row runs that long";
    // With ten days asked for there is no row to take a rate from, so the profit is zero but keeps
    // the lesson's currency.
    controller->Start(BankTutorialSettings{Currency::Coins(5000u), 10 * 24h});
    EXPECT_EQ(controller->GetProfitValue().ToDouble(), 0.0);
    EXPECT_EQ(controller->GetProfitValue().Type(), CurrencyType::Coins);
}

// A deposit of stars alone teaches stars; one of nothing teaches zero coins.
TEST(BankTutorialControllerTest, StartingLikeADepositTakesItsFirstPresentCurrency) {
    BankLessonsWorld world;
    world.Bank.Stars->Add(30);
    world.Bank.TicketsCount->Add(60);
    auto stars = world.Bank.Processor->Open("100%", CurrencySet{Currency::Stars(30), Currency::Tickets(60)});
    ASSERT_NE(stars, nullptr);
    auto controller = world.Controller();
    // The deposit holds 30 stars and 60 tickets but no coins. The controller teaches one currency,
    // and the checks below expect the stars although the tickets are more.
    controller->Start(*stars);
    EXPECT_TRUE(controller->IsActive());
    EXPECT_EQ(controller->DepositValue().Type(), CurrencyType::Stars);
    EXPECT_EQ(controller->DepositValue().ToUnsigned(), 30u);
    // The shorter "50%" row is free as well but is not chosen, so the least duration comes from
    // the deposit and not from the lesson's usual day.
    EXPECT_EQ(controller->GetTargetDeposit()->Name(), "200%") << "the deposit's own row is taken";
}

// The lessons' deposit is remembered only when the bank opened it.
TEST(BankTutorialControllerTest, ARefusedDepositIsNotRecordedAsTheLessons) {
    struct Case {
        const char* Name;
        bool ServerTime;
        double Coins;
        bool Opens;
    };
    // The lesson asks for 5000 coins: 6000 leave 1000, and 4999 are one short. Without server time
    // the bank refuses even when the coins are there.
    for (const Case& c : {Case{"opened", true, 6000.0, true}, Case{"no server time", false, 6000.0, false},
                          Case{"coins short", true, 4999.0, false}}) {
        BankLessonsWorld world;
        world.Bank.Clock->SetAvailable(c.ServerTime);
        world.Bank.Coins->Add(ProjectUtils::BigNumber(c.Coins));
        auto controller = world.Controller();
        controller->Start(BankTutorialInstaller::Settings());
        controller->OpenDeposit();
        auto state = world.Container.Resolve<BankTutorialState>();
        // The recorded row, the number of deposits and the balance have to agree: a refusal leaves
        // all three as they were.
        EXPECT_EQ(state->OpenedDeposit.has_value(), c.Opens) << c.Name;
        EXPECT_EQ(world.Bank.TheBank->OpenedDepositsCount(), c.Opens ? 1u : 0u) << c.Name;
        EXPECT_EQ(world.Bank.CoinsValue(), c.Coins - (c.Opens ? 5000.0 : 0.0)) << c.Name;
    }
}

// "BankIntro" then "Bank": one coins deposit of 5000 on the first free row of a day or more,
// paid from the balance, or topped up first when the balance is short.
TEST(BankStageScriptsTest, TheIntroAndTheLessonOpenOnePaidDepositOfTheLessonsAmount) {
    struct Case {
        const char* Name;
        double Coins;
        bool FirstRowTaken;
        double CoinsAfter;
        const char* Row;
    };
    // 8000 coins less the deposit's 5000 leave 3000. When the first row is taken, 1000 have
    // already gone into it, so 8000 - 1000 - 5000 = 2000 and the lesson moves to the next row.
    const Case cases[] = {
        {"enough coins", 8000.0, false, 3000.0, "50%"},
        {"short of coins", 500.0, false, 500.0, "50%"},
        {"the day's row taken", 8000.0, true, 3000.0 - 1000.0, "100%"},
    };
    for (const Case& c : cases) {
        BankLessonsWorld world;
        // The intro's trigger item; without it IsReady is false and the report below would not
        // start the intro.
        world.Services.Hold("Marital1");
        world.Bank.Coins->Add(ProjectUtils::BigNumber(c.Coins));
        if (c.FirstRowTaken) {
            ASSERT_NE(world.Bank.Processor->Open("50%", CurrencySet{Currency::Coins(1000u)}), nullptr)
                << c.Name;
        }
        world.StartWithControls();
        world.Report("Main");
        world.Tick(3);
        EXPECT_EQ(world.Services.Opened->Names, Names{"BankTutorial"}) << c.Name;
        EXPECT_TRUE(world.Controller()->IsActive()) << c.Name;
        EXPECT_EQ(world.Controller()->DepositValue().ToDouble(), 5000.0) << c.Name;
        // The message's button is the game dialog's: without one the intro goes on at once.
        EXPECT_TRUE(world.Progress()->IsPassed("BankIntro")) << c.Name;
        EXPECT_TRUE(world.Starter()->IsRunning()) << c.Name << ": the lesson follows in the same run";
        // Still active although the intro has passed, because it is the lesson that calls Finish;
        // the last checks see it inactive.
        EXPECT_TRUE(world.Controller()->IsActive()) << c.Name;

        world.TapThrough({"Bank", c.Row, "Deposit"});
        EXPECT_TRUE(world.Progress()->IsPassed("Bank")) << c.Name;
        auto deposit = world.Bank.TheBank->GetOpenedDeposit(c.Row);
        ASSERT_NE(deposit, nullptr) << c.Name;
        // The top-up goes to the balance and not into the deposit, so the amount is 5000 in each
        // case.
        EXPECT_EQ(deposit->GetValues(), CurrencySet{Currency::Coins(5000u)}) << c.Name;
        EXPECT_EQ(world.Bank.TheBank->OpenedDepositsCount(), c.FirstRowTaken ? 2u : 1u) << c.Name;
        // In the short case the top-up and the payment cancel out, which shows that the deposit
        // was paid for and not given for free on top of the gift.
        EXPECT_EQ(world.Bank.CoinsValue(), c.CoinsAfter) << c.Name;
        EXPECT_EQ(world.Container.Resolve<BankTutorialState>()->OpenedDeposit, c.Row) << c.Name;
        EXPECT_FALSE(world.Controller()->IsActive()) << c.Name;
        EXPECT_EQ(world.Bank.Presenter->Closes, 1) << c.Name << ": the deposit dialog closes";
    }
}

// Only the awaited control moves the lesson on; the bank and deposit buttons are not pressed by
// the lesson's taps, the row's is.
TEST(BankStageScriptsTest, TheLessonWaitsForEachTapInTurn) {
    BankLessonsWorld world;
    world.Services.Hold("Marital1");
    world.Bank.Coins->Add(ProjectUtils::BigNumber(8000.0));
    world.StartWithControls();
    Names pressed;
    for (const char* marker : {"Bank", "50%", "Deposit"}) {
        // These listeners hear real presses of the buttons, which are not the same as taps: a tap
        // can end the lesson's wait without reaching the button. The marker is captured by value,
        // since the loop variable changes.
        world.Marked(marker)->GetComponent<engine::widgets::Button>()->OnClick.AddListener(
            [&pressed, marker] { pressed.emplace_back(marker); });
    }
    world.Report("Main");
    // The lesson is waiting for the bank button, so these two taps neither move it on nor reach
    // their buttons.
    world.TapThrough({"Deposit", "50%"});
    EXPECT_EQ(world.Bank.TheBank->OpenedDepositsCount(), 0u);
    EXPECT_TRUE(pressed.empty());
    // "Bank" leads on to the wait for the row, "Deposit" is out of turn and is dropped, and "50%"
    // ends the wait. What remains is the wait for "Deposit".
    world.TapThrough({"Bank", "Deposit", "50%"});
    EXPECT_EQ(world.Bank.TheBank->OpenedDepositsCount(), 0u);
    // The wait for the row passes true and lets the tap through, while the bank button's wait
    // passes false.
    EXPECT_EQ(pressed, Names{"50%"});
    world.TapThrough({"Deposit"});
    EXPECT_EQ(world.Bank.TheBank->OpenedDepositsCount(), 1u);
    EXPECT_EQ(pressed, Names{"50%"});
    EXPECT_FALSE(world.Starter()->IsRunning());
}

// Each case that must not start lacks just one condition, the item or a free row. The case with
// the tutorial off has both and still starts.
TEST(BankStageScriptsTest, TheIntroWaitsForMarriageAndAFreeRowAndRunsWithTheTutorialOff) {
    struct Case {
        const char* Name;
        bool Held;
        bool ShowTutorial;
        bool AllRowsTaken;
        bool Starts;
    };
    const Case cases[] = {
        {"married", true, true, false, true},
        {"tutorial off", true, false, false, true},
        {"not married", false, true, false, false},
        {"no free row of a day", true, true, true, false},
    };
    for (const Case& c : cases) {
        BankLessonsWorld world(c.ShowTutorial);
        if (c.Held) {
            world.Services.Hold("Marital1");
        }
        if (c.AllRowsTaken) {
            // This leaves GetTargetDeposit with nothing to return while the item is held, so only
            // the missing row can keep the intro back.
            world.Bank.TakeAllRows();
        }
        world.StartWithControls();
        // The intro starts on this name as well as on the "Main" that the other tests report.
        world.Report("MainOnEnter");
        world.Tick(3);
        EXPECT_EQ(world.Progress()->IsPassed("BankIntro"), c.Starts) << c.Name;
        // When the intro has passed, the run goes on, as the bank lesson is waiting for its first
        // tap.
        EXPECT_EQ(world.Starter()->IsRunning(), c.Starts) << c.Name;
    }
}

// The goals' reward deposits: 50 tickets, or else 25 stars.
TEST(BankStageScriptsTest, AGoalDepositIsFiftyTicketsOrTwentyFiveStars) {
    struct Case {
        std::uint32_t Tickets;
        std::uint32_t Stars;
        bool IsGoal;
    };
    // The matches are exact: 49 and 51 tickets both fail. With 30 tickets the check falls through
    // to the stars, where 25 are enough.
    for (const Case& c : {Case{50, 0, true}, Case{49, 0, false}, Case{0, 25, true}, Case{30, 25, true},
                          Case{51, 24, false}, Case{0, 0, false}}) {
        BankLessonsWorld world;
        world.Bank.TicketsCount->Add(c.Tickets);
        world.Bank.Stars->Add(c.Stars);
        // One coin goes into every deposit, so the case of no tickets and no stars still has
        // something to open with. It also shows that coins do not affect the answer.
        world.Bank.Coins->Add(ProjectUtils::BigNumber(1.0));
        auto deposit = world.Bank.Processor->Open(
            "100%", CurrencySet{Currency::Coins(1u), Currency::Tickets(c.Tickets), Currency::Stars(c.Stars)});
        ASSERT_NE(deposit, nullptr);
        EXPECT_EQ(GoalDepositStageScript::IsGoalDeposit(*deposit), c.IsGoal) << c.Tickets << " " << c.Stars;
    }
}

// After a goal's 50-ticket deposit the player opens it again by hand and pays it once: the
// balances end as they were.
TEST(BankStageScriptsTest, TheGoalsDepositIsOpenedAgainWithTheBalancesUnchanged) {
    BankLessonsWorld world;
    // The player's own tickets. The goal's 50 go straight into the deposit, so the balance reads 7
    // both before the lesson and after it.
    world.Bank.TicketsCount->Add(7);
    world.TakeGoalDeposit("Goal28", Currency::Tickets(50));
    world.StartWithControls();
    ASSERT_NE(world.Bank.TheBank->GetOpenedDeposit("100%"), nullptr);
    EXPECT_EQ(world.Bank.TicketsCount->Value(), 7u);
    // Drops what the reward's own opening may have left, so the list at the end holds just the
    // closing and the reopening.
    world.Bank.Heard->Events.clear();

    world.Report("Main");
    ASSERT_TRUE(world.Starter()->IsRunning());
    EXPECT_EQ(world.Bank.TheBank->OpenedDepositsCount(), 0u) << "taken out while the player opens it again";
    // The 7 tickets plus the 50 given back; reopening the deposit takes the 50 out again.
    EXPECT_EQ(world.Bank.TicketsCount->Value(), 57u);
    EXPECT_EQ(world.Controller()->DepositValue().ToUnsigned(), 50u);
    world.TapThrough({"Bank", "100%", "Deposit"});
    EXPECT_TRUE(world.Progress()->IsPassed("GoalDeposit"));
    auto deposit = world.Bank.TheBank->GetOpenedDeposit("100%");
    ASSERT_NE(deposit, nullptr);
    EXPECT_EQ(deposit->GetValues(), CurrencySet{Currency::Tickets(50)});
    EXPECT_EQ(world.Bank.TicketsCount->Value(), 7u);
    EXPECT_EQ(world.Bank.Heard->Events, (Names{"closed 100%", "opened 100%"}));
    EXPECT_FALSE(world.Controller()->IsActive());
}

// A refused reopening leaves the deposit's amounts with the player.
TEST(BankStageScriptsTest, ARefusedReopeningLeavesTheAmountsInTheBalances) {
    BankLessonsWorld world;
    world.TakeGoalDeposit("Goal38", Currency::Stars(25));
    world.StartWithControls();
    ASSERT_EQ(world.Bank.Stars->Value(), 0u);
    world.Report("Main");
    // Switched off after the report, when the deposit has been removed and refunded and the lesson
    // waits for its first tap. Only the reopening is refused.
    world.Bank.Clock->SetAvailable(false);
    world.TapThrough({"Bank", "100%", "Deposit"});
    // The script does not look at whether the deposit opened, so the stage passes either way.
    EXPECT_TRUE(world.Progress()->IsPassed("GoalDeposit"));
    EXPECT_EQ(world.Bank.TheBank->OpenedDepositsCount(), 0u);
    EXPECT_EQ(world.Bank.Stars->Value(), 25u);
}

// Without a row to point at (its row left the table), the lesson skips the row and the dialog and
// opens the deposit again; another last deposit, or none, passes the stage at once.
TEST(BankStageScriptsTest, TheGoalDepositStagePassesAtOnceOrSkipsAMissingRow) {
    {
        BankLessonsWorld world;
        world.TakeGoalDeposit("Goal28", Currency::Tickets(50));
        world.StartWithControls();
        world.Bank.Coins->Add(ProjectUtils::BigNumber(10.0));
        // Opened after the goal's deposit, so this one is the last. Its 10 coins do not match a
        // goal's amounts, and the stage ends before anything is removed.
        world.Bank.Processor->Open("200%", CurrencySet{Currency::Coins(10u)});
        world.Report("Main");
        EXPECT_TRUE(world.Progress()->IsPassed("GoalDeposit")) << "another deposit came last";
        EXPECT_FALSE(world.Starter()->IsRunning());
        // The goal's deposit was neither closed nor refunded.
        EXPECT_EQ(world.Bank.TheBank->OpenedDepositsCount(), 2u);
    }
    {
        BankLessonsWorld world;
        world.TakeGoalDeposit("Goal28", Currency::Tickets(50));
        world.StartWithControls();
        // The goal stays completed, so the stage is still ready and starts, but the bank has no
        // last deposit to give it.
        world.Bank.TheBank->Clear();
        world.Report("Main");
        EXPECT_TRUE(world.Progress()->IsPassed("GoalDeposit")) << "no deposit";
        // The early return comes before LeadToDeposit, so no blackout was put up.
        EXPECT_FALSE(world.Overlay()->IsActiveSelf());
    }
    {
        BankLessonsWorld world;
        world.StartWithControls();
        world.Report("Main");
        // Here IsReady is false and the stage does not start, unlike the two cases above, where it
        // starts and passes at once.
        EXPECT_FALSE(world.Progress()->IsPassed("GoalDeposit")) << "no goal deposit taken";
    }
}

// After the rocket's introduction: a message, the bank button pressed, and a second message.
TEST(BankStageScriptsTest, TheStarsPointerShowsTwoMessagesAroundTheBankButton) {
    BankLessonsWorld world;
    world.StartWithControls();
    bool pressed = false;
    world.Marked("Bank")->GetComponent<engine::widgets::Button>()->OnClick.AddListener(
        [&] { pressed = true; });
    world.Report("Main");
    EXPECT_FALSE(world.Starter()->IsRunning()) << "waits for the rocket's introduction";
    // Marking the stage passed stands for the introduction; the second report is needed because
    // the first one found nothing to start.
    world.Progress()->MarkStageAsPassed("MetaIntro");
    world.Report("Main");
    ASSERT_TRUE(world.Starter()->IsRunning());
    EXPECT_EQ(world.Layer()->MessageCounter(), 1u);
    // Ends the wait for the first message, after which the script highlights the bank button.
    world.Tap(*world.Continue());
    world.Tick(3);
    world.TapThrough({"Bank"});
    // Unlike the deposit lessons, this one passes true for the bank button, so the tap reaches it.
    EXPECT_TRUE(pressed);
    // Just over the script's pause of half a second, so the second message is up.
    world.TickSeconds(0.6f);
    EXPECT_EQ(world.Layer()->MessageCounter(), 2u);
    world.Tap(*world.Continue());
    world.Tick(3);
    EXPECT_TRUE(world.Progress()->IsPassed("BankStars"));
    EXPECT_FALSE(world.Starter()->IsRunning());
}

}  // namespace
}  // namespace Tutorial
