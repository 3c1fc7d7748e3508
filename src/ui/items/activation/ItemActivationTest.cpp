/*
 * Drives the activation code through a simulated screen: cells and dialog buttons are tapped, and
 * the open dialog, the held items, the cooldown, the coins and the hint are checked. The fixture's
 * ActivationWorld supplies the game state and the screen. A table of cases covers the first
 * outcome of a tap, and single tests follow the longer paths through dialogs and the server clock.
 * Dialogs open and close over a tween, so the helpers wait it out before anything is checked.
 * AggregateActivator is tested apart, with activators that record what reaches them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "shell/tutorial/IItemsTutorialController.h"
#include "ui/items/activation/ActivationAlert.h"
#include "ui/items/activation/ActivationUserAction.h"
#include "ui/items/activation/ActivationUserActionSettings.h"
#include "ui/items/activation/AggregateActivator.h"
#include "ui/items/activation/IActivator.h"
#include "ui/items/activation/ItemsDialogManager.h"
#include "ui/items/activation/testing/ActivationWorld.h"
#include "ui/items/cooldown/dialogs/CoreItemCooldownStartDialogBehaviour.h"
#include "ui/items/model/Item.h"

namespace ItemsViewIntegration {
namespace {

using Strings = std::vector<std::string>;
using Testing::ActivationWorld;

// Names of the panels under Screen/DialogLayer: TapDialog builds its path from them, and the tests
// compare them with OpenDialog.
constexpr const char* Panel = "DialogPanel";
constexpr const char* PanelWithCharacter = "DialogPanelWithCharacter";
constexpr const char* Confirm = "ConfirmItemDialogPanel";
constexpr const char* SpeedUp = "UpdateCooldownItemDialogPanel";
constexpr const char* Start = "GetCooldownItemDialogPanel";

// The item the tutorial points at.
class TutorialItem final : public Tutorial::IItemsTutorialController {
public:
    std::string ItemName() const override { return Name; }
    // Set by a test to the item that must not warn; ItemName reads it anew at each call.
    std::string Name;
};

// GoogleTest builds a new fixture object for each test, so no item, coin or cooldown carries over
// from one test to the next.
class ItemActivationTest : public ::testing::Test {
protected:
    ActivationWorld World;

    // The tap on a cell of the real templates, then the dialogs' 0.2 s.
    void TapCell(const std::string& name) {
        // The cell is shown at the first tap only; a later tap on the same item finds it on the
        // screen and uses it again.
        if (!World.Find("Screen/Cells/" + name)) {
            World.ShowCell(name);
        }
        World.TapTake(name);
        World.WaitTween();
    }
    // The button is given by its name inside the panel. The wait after the tap lets one dialog
    // close or the next one open before the test looks.
    void TapDialog(std::string_view panel, std::string_view button) {
        World.Tap("Screen/DialogLayer/" + std::string(panel) + "/" + std::string(button));
        World.WaitTween();
    }
    ItemsCooldown::Cooldown& Cooldown() { return *World.Get<ItemsCooldown::Cooldown>(); }
    // Past the cooldown's end on the server clock; the wait takes the item on the next frame.
    void PassSeconds(int seconds) {
        World.Core.ServerTime->Advance(std::chrono::seconds(seconds));
        World.Tick(2);
        // The end of a cooldown can close the speed-up dialog, and that takes a tween as well.
        World.WaitTween();
    }
};

// What a tap leads to, from the state the game is in.
struct TapCase {
    // Used as the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* Label;
    // Items taken before the tap, in the order given.
    Strings Held;
    double Coins;
    const char* Tapped;
    // What is open after the tap, "" for nothing.
    const char* Dialog;
    // False also when the tap starts a cooldown, as the item is then granted only at its end.
    bool TakenAtOnce;
    // The item that cools down after the tap, "" for none.
    const char* Cooling;
    const char* Hint;
};

// GoogleTest finds this by its name and prints the label for a failed case; without it the
// parameter would be shown as raw bytes.
void PrintTo(const TapCase& c, std::ostream* out) {
    *out << c.Label;
}

class ItemTapTest : public ItemActivationTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ItemTapTest, TheTapGoesTheFirstWayThatHolds) {
    const TapCase& c = GetParam();
    for (const auto& name : c.Held) {
        World.Core.Take(name);
    }
    // Set after the items are taken, so that taking them cannot alter the balance the case asks
    // for.
    World.SetCoins(c.Coins);

    TapCell(c.Tapped);

    // The dialog, the item, the cooldown and the hint are checked in every case, so a tap that
    // also does something it should not fails too.
    EXPECT_EQ(World.OpenDialog(), c.Dialog);
    EXPECT_EQ(World.Holds(c.Tapped), c.TakenAtOnce);
    EXPECT_EQ(Cooldown().GetItemName(), c.Cooling);
    EXPECT_EQ(World.HintText(), c.Hint);
}

// No cooldown runs before these taps, so the speed-up branch is not reached here and has its own
// test below. The two Transport2 cases differ only in coins: with 500 the item leads to a low
// balance, its level is 1 and the dialog opens; with 100000 the level is 0 and the cooldown starts
// straight away.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ItemTapTest,
    ::testing::Values(
        // A job has no cooldown: taken at once, no dialog.
        TapCase{"AvailableJobIsTaken", {}, 500, "Job1.1", "", true, "", ""},
        TapCase{"AvailableCourseIsTaken", {}, 500, "Education1", "", true, "", ""},
        // Food cools down first; it is not held yet.
        TapCase{"AvailableFoodStartsItsCooldown", {}, 500, "Food1", "", false, "Food1", ""},
        // The bicycle would leave no money within three months.
        TapCase{"LowBalanceAsksFirst", {"Transport1"}, 500, "Transport2", Confirm, false, "", ""},
        TapCase{"EnoughMoneyAsksNothing", {"Transport1"}, 100000, "Transport2", "", false, "Transport2", ""},
        // Every line holds, only the 1000 coins are missing: no store to sell them yet.
        TapCase{"OnlyCoinsMissingSaysSo",
                {"Accommodation1", "Accommodation2"},
                500,
                "Accommodation3",
                "",
                false,
                "",
                "Not enough coins"},
        TapCase{"UnmetLineOpensThePanel", {}, 500, "Food2", Panel, false, "", ""},
        TapCase{"UnmetCourseLineOpensThePanel", {}, 500, "Education2", Panel, false, "", ""}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST_F(ItemActivationTest, ConfirmingTheWarningCoolsTheItemDownAndItsEndGrantsIt) {
    // The warning comes up only for an available item, and Transport2 is available once Transport1
    // is held and there are 500 coins.
    World.Core.Take("Transport1");
    World.SetCoins(500);
    TapCell("Transport2");
    ASSERT_EQ(World.OpenDialog(), Confirm);
    EXPECT_EQ(World.DialogText(Confirm, "Message"),
              "With this your money will run short within three months. Take it anyway?");

    TapDialog(Confirm, "Confirm");
    EXPECT_EQ(World.OpenDialog(), "");
    // The confirmation's callback went on to StartCooldownIfNeeded, and as Transport2 has a
    // cooldown, it starts the wait and does not call the activator.
    EXPECT_EQ(Cooldown().GetItemName(), "Transport2");
    // The price is held while it cools down.
    EXPECT_DOUBLE_EQ(World.Coins(), 0);
    EXPECT_FALSE(World.Holds("Transport2"));

    // Ten seconds on the server clock are enough to reach the end of Transport2's wait.
    PassSeconds(10);
    EXPECT_TRUE(World.Holds("Transport2"));
    EXPECT_FALSE(Cooldown().IsActive());
    // Still 0 and not below: the price was held at the start and is not charged again at the end.
    EXPECT_DOUBLE_EQ(World.Coins(), 0);
}

TEST_F(ItemActivationTest, DecliningTheWarningChangesNothing) {
    World.Core.Take("Transport1");
    World.SetCoins(500);
    TapCell("Transport2");
    ASSERT_EQ(World.OpenDialog(), Confirm);

    TapDialog(Confirm, "Decline");
    EXPECT_EQ(World.OpenDialog(), "");
    // The cooldown and the price both wait for the confirmation's callback, so after a refusal the
    // 500 coins are untouched.
    EXPECT_FALSE(Cooldown().IsActive());
    EXPECT_DOUBLE_EQ(World.Coins(), 500);
    EXPECT_FALSE(World.Holds("Transport2"));
    EXPECT_TRUE(World.Holds("Transport1"));
}

TEST_F(ItemActivationTest, NoWarningInHardModeNorForTheTutorialsItem) {
    World.Core.Take("Transport1");
    World.SetCoins(500);
    auto alert = World.Get<ItemsView::ActivationAlert>();
    // Shows first that the warning would come, so that the false answers below can be put down to
    // the mode and to the tutorial.
    ASSERT_TRUE(alert->IsActive("Transport2"));

    // The mode is read at the time of the call: the same alert object answers differently right
    // after the switch.
    World.Core.Life->State->HardMode = true;
    EXPECT_FALSE(alert->IsActive("Transport2"));
    TapCell("Transport2");
    EXPECT_EQ(World.OpenDialog(), "");
    EXPECT_EQ(Cooldown().GetItemName(), "Transport2");

    // Back to the first mode, so the next false answer can come only from the tutorial's item.
    World.Core.Life->State->HardMode = false;
    auto tutorial = std::make_shared<TutorialItem>();
    tutorial->Name = "Transport2";
    // Built by hand to give it a tutorial controller; the analyzer and the alert level come from
    // the world.
    const ItemsView::ActivationAlert withTutorial(tutorial, World.Core.Life->Analyzer,
                                                  World.Get<GameView::IAlertLevel>());
    EXPECT_FALSE(withTutorial.IsActive("Transport2"));
    // The tutorial exempts its own item alone, so both alerts must agree on Transport3, whatever
    // the answer is.
    EXPECT_TRUE(withTutorial.IsActive("Transport3") == alert->IsActive("Transport3"));
}

TEST_F(ItemActivationTest, NoWarningWhenTheBalanceIsLowAlready) {
    World.Core.Take("Transport1");
    World.Core.Take("Accommodation1");
    World.Core.Take("Food1");
    // Costs a month and no income: the money runs out within a month.
    World.SetCoins(60);
    auto alert = World.Get<ItemsView::ActivationAlert>();
    // The balance is low with or without Clothes1, so the item does not lead to it and its level
    // stays 0.
    EXPECT_EQ(alert->GetAlertLevel("Clothes1"), 0u);
    EXPECT_FALSE(alert->IsActive("Clothes1"));
}

TEST_F(ItemActivationTest, DuringACooldownTheOtherInventoryItemsOfferToSpeedItUpButJobsDoNot) {
    // Starts the one cooldown. What follows needs it still running, so this test does not call
    // PassSeconds.
    TapCell("Food1");
    ASSERT_EQ(Cooldown().GetItemName(), "Food1");

    // Not the cooling item, yet it gets the dialog: it is not available during the cooldown, and
    // its own category and wait make HasCooldown true.
    TapCell("Accommodation1");
    ASSERT_EQ(World.OpenDialog(), SpeedUp);
    // The texts name the cooling item, Leftovers, and not the tapped Accommodation1.
    EXPECT_EQ(World.DialogText(SpeedUp, "Message"), "Leftovers is on its way");
    EXPECT_EQ(World.DialogText(SpeedUp, "Title"), "Leftovers");
    // The cooling item's own timer counts the wait down.
    EXPECT_EQ(World.DialogText(SpeedUp, "Timer"), "5 seconds left");
    EXPECT_FALSE(World.Holds("Accommodation1"));
    TapDialog(SpeedUp, "Close");

    // A job has no cooldown: its own way, here its panel.
    World.Get<ActivationUserAction>()->Activate(World.Core.Cell("Job1.2"), nullptr);
    World.WaitTween();
    // HasCooldown is false for a job, so the running cooldown is passed over and the unmet line of
    // Job1.2 leads to its panel.
    EXPECT_EQ(World.OpenDialog(), Panel);
}

TEST_F(ItemActivationTest, TheSpeedUpDialogClosesOnceTheCooldownEnds) {
    TapCell("Food1");
    TapCell("Accommodation1");
    ASSERT_EQ(World.OpenDialog(), SpeedUp);

    // Food1 waits 5 seconds, the number its timer shows in the test above, so the cooldown ends
    // while the dialog is open.
    PassSeconds(5);
    EXPECT_TRUE(World.Holds("Food1"));
    EXPECT_EQ(World.OpenDialog(), "");
}

TEST_F(ItemActivationTest, TheSpeedUpDialogWithoutACooldownClosesItself) {
    // Opened past the road, which offers this dialog only while a cooldown runs, so here there is
    // nothing to count down.
    World.Get<GameView::DialogManager>()->Open(ItemsDialogManager::SpeedUpCooldownDialog);
    World.WaitTween();
    EXPECT_EQ(World.OpenDialog(), "");
}

TEST_F(ItemActivationTest, TheTwoSwitchesOfTheTutorial) {
    auto settings = World.Get<ActivationUserActionSettings>();
    // The settings are bound as a single object that the road reads too, so the change counts from
    // the next tap.
    settings->CooldownDisabled = true;
    TapCell("Food1");
    // Food1 has a cooldown, but the switch sends it straight to the activator, so it is held
    // without a wait.
    EXPECT_TRUE(World.Holds("Food1"));
    EXPECT_FALSE(Cooldown().IsActive());
    // Switched off again so that the second switch is tested alone.
    settings->CooldownDisabled = false;

    // Even an available item opens its panel; the panel's button still takes it.
    settings->OpenRequirementsDialogFirst = true;
    TapCell("Job1.1");
    ASSERT_EQ(World.OpenDialog(), Panel);
    EXPECT_FALSE(World.Holds("Job1.1"));
    engine::GameObject* take = World.Dialog(Panel)->Find("TakeButton");
    // Find also returns hidden objects, so the button must be active as well as present.
    ASSERT_TRUE(take && take->IsActiveInHierarchy());
    // ActivateFromDialog does not look at the switch, so the job goes ahead and, having no
    // cooldown, is taken at once.
    TapDialog(Panel, "TakeButton");
    EXPECT_TRUE(World.Holds("Job1.1"));

    // From the panel only an available item goes ahead.
    TapCell("Job1.2");
    ASSERT_EQ(World.OpenDialog(), Panel);
    auto road = World.Get<ActivationUserAction>();
    // Calls the road as the panel's button would. Job1.2 is not available, so the call returns
    // without any effect.
    road->ActivateFromDialog(World.Core.Cell("Job1.2"), nullptr);
    EXPECT_FALSE(World.Holds("Job1.2"));
}

TEST_F(ItemActivationTest, APanelsTakeButtonStillAsksBeforeALowBalance) {
    World.Core.Take("Transport1");
    World.SetCoins(500);
    World.Get<ActivationUserActionSettings>()->OpenRequirementsDialogFirst = true;
    TapCell("Transport2");
    ASSERT_EQ(World.OpenDialog(), Panel);
    // The panel lists the item's line, met.
    engine::GameObject* lines = World.Dialog(Panel)->Find("Requirements");
    ASSERT_TRUE(lines && lines->IsActiveInHierarchy());
    ASSERT_EQ(lines->GetChildCount(), 1);
    EXPECT_EQ(lines->GetChild(0)->Find("Label")->GetComponent<engine::widgets::Text>()->GetText(), "On foot");
    // With the one line met there is no missing item to look for, so the find button is hidden.
    EXPECT_FALSE(World.Dialog(Panel)->Find("FindButton")->IsActiveSelf());

    // The panel's button ends in the same DoActivate as a tap on a cell, so at 500 coins
    // Transport2 has level 1 and asks here too.
    TapDialog(Panel, "TakeButton");
    ASSERT_EQ(World.OpenDialog(), Confirm);
    // The panel hides before the confirmation shows.
    World.WaitTween();
    TapDialog(Confirm, "Confirm");
    EXPECT_EQ(Cooldown().GetItemName(), "Transport2");
}

TEST_F(ItemActivationTest, AnUnmetLineShowsItsHintAndLeadsToTheMissingItem) {
    TapCell("Food2");
    ASSERT_EQ(World.OpenDialog(), Panel);
    EXPECT_EQ(World.DialogText(Panel, "Title"), "Instant noodles");
    engine::GameObject* find = World.Dialog(Panel)->Find("FindButton");
    ASSERT_TRUE(find && find->IsActiveInHierarchy());

    TapDialog(Panel, "FindButton");
    EXPECT_EQ(World.OpenDialog(), "");
    // The path ends in the missing Food1, not in the tapped Food2, and the hint gives Food1's
    // shown name, Leftovers.
    EXPECT_EQ(World.Layers->Opened, (Strings{"Inventory/Food/Food1"}));
    EXPECT_EQ(World.HintText(), "Still needed: Leftovers");
}

TEST_F(ItemActivationTest, AJobLeadsToTheJobWhoseMonthsItNeeds) {
    // The age line comes first but names nothing to go to; the months at the waiter job do.
    World.Get<ItemsDialogManager>()->OpenRequirementsDialog(World.Core.Cell("Job2.1"));
    World.WaitTween();
    ASSERT_EQ(World.OpenDialog(), Panel);
    TapDialog(Panel, "FindButton");
    // Both the path and the hint come from the months line: the path ends in Job1.6, and the hint
    // names the waiter job and its 4 months.
    EXPECT_EQ(World.Layers->Opened, (Strings{"Job/Job/Job1.6"}));
    EXPECT_EQ(World.HintText(), "Still needed: Waiter: 4 months");
}

TEST_F(ItemActivationTest, ALineThatNamesNoItemOnlyShowsItsHint) {
    TapCell("Marital1");
    // Marital1 opens the panel with a character, so this test covers the second panel name as
    // well.
    ASSERT_EQ(World.OpenDialog(), PanelWithCharacter);
    TapDialog(PanelWithCharacter, "FindButton");
    // With no item to go to the panel stays open, whereas for Food2 the find button closes it.
    EXPECT_EQ(World.OpenDialog(), PanelWithCharacter);
    EXPECT_TRUE(World.Layers->Opened.empty());
    EXPECT_EQ(World.HintText(), "Still needed: Age: 18 years");
}

TEST_F(ItemActivationTest, AnItemThatIsNoCellHasNoUnmetLines) {
    auto road = World.Get<ActivationUserAction>();
    // Not a cell: never available; with a running cooldown of its category the speed-up dialog.
    road->Activate(std::make_shared<ItemsView::Item>("Food2", "Food"), nullptr);
    World.WaitTween();
    // A plain Item fails the cast to InventoryItem, so it is neither available nor has an unmet
    // line. With no cooldown running only the coins branch is left, and as the store does not
    // become the current layer, the hint is shown.
    EXPECT_EQ(World.OpenDialog(), "");
    EXPECT_EQ(World.HintText(), "Not enough coins");
    EXPECT_FALSE(World.Holds("Food2"));

    // Now a cooldown runs, and the same plain item stops one branch earlier, since HasCooldown
    // needs only its category and its name.
    TapCell("Food1");
    road->Activate(std::make_shared<ItemsView::Item>("Food2", "Food"), nullptr);
    World.WaitTween();
    EXPECT_EQ(World.OpenDialog(), SpeedUp);
}

TEST_F(ItemActivationTest, TheStartDialogStatesTheWaitInDaysAndStartsIt) {
    auto dialogs = World.Get<ItemsDialogManager>();
    World.Core.Take("Food1");
    World.Core.Take("Food2");
    // Opened through the dialog manager, because the road starts a cooldown without showing this
    // dialog.
    dialogs->OpenStartCooldownDialog(World.Core.Cell("Food3"));
    World.WaitTween();
    ASSERT_EQ(World.OpenDialog(), Start);
    EXPECT_EQ(World.DialogText(Start, "Message"), "It will be ready in 20 days.");

    TapDialog(Start, "Start");
    EXPECT_EQ(World.OpenDialog(), "");
    EXPECT_EQ(Cooldown().GetItemName(), "Food3");

    // A refused start (one runs already) still closes the dialog.
    dialogs->OpenStartCooldownDialog(World.Core.Cell("Accommodation1"));
    World.WaitTween();
    TapDialog(Start, "Start");
    EXPECT_EQ(World.OpenDialog(), "");
    // The second start changed nothing: the cooldown is still that of Food3, not of
    // Accommodation1.
    EXPECT_EQ(Cooldown().GetItemName(), "Food3");
}

TEST_F(ItemActivationTest, AVideoThatWasNotWatchedTakesNothing) {
    auto dialogs = World.Get<ItemsDialogManager>();
    dialogs->OpenStartCooldownDialog(World.Core.Cell("Food1"));
    World.WaitTween();
    // Fetched so that the test can report the video's result itself, without one being played.
    auto* start =
        World.Dialog(Start)->GetComponent<ItemsCooldownView::CoreItemCooldownStartDialogBehaviour>();
    // An ASSERT and not an EXPECT, because the pointer is used right after it and the test must
    // stop if it is null.
    ASSERT_NE(start, nullptr);
    start->OnLaunchCompleted(false);
    World.WaitTween();
    EXPECT_EQ(World.OpenDialog(), Start);
    EXPECT_FALSE(World.Holds("Food1"));
    // The dialog is still the one opened above: a failed video leaves it usable, and a second
    // result is accepted.
    start->OnLaunchCompleted(true);
    World.WaitTween();
    EXPECT_EQ(World.OpenDialog(), "");
    EXPECT_TRUE(World.Holds("Food1"));
    // A watched video grants the item in place of the wait, so no cooldown was started.
    EXPECT_FALSE(Cooldown().IsActive());
}

TEST(AggregateActivatorTest, TheCategorysActivatorElseTheDefaultElseNothing) {
    // Gives a fixed answer and records the names that reach it, so the test can tell which
    // activator was picked.
    struct Recording final : ItemsView::IActivator {
        explicit Recording(bool available) : Available(available) {}
        bool IsAvailable(const ItemsView::ItemPtr&) const override { return Available; }
        void Activate(const ItemsView::ItemPtr& item) override { Taken.push_back(item->Name()); }
        bool Available;
        Strings Taken;
    };
    const auto food = std::make_shared<ItemsView::Item>("Food1", "Food");
    const auto job = std::make_shared<ItemsView::Item>("Job1.1", "Job");

    ItemsView::AggregateActivator none;
    EXPECT_FALSE(none.IsAvailable(food));
    // For finds no activator and returns null, so the call must simply come back; there is no
    // result to check.
    none.Activate(food);

    // The default answers false and the others true, so the answer of IsAvailable alone shows
    // which kind was asked.
    auto fallback = std::make_shared<Recording>(false);
    auto foods = std::make_shared<Recording>(true);
    auto later = std::make_shared<Recording>(true);
    ItemsView::AggregateActivator aggregate(fallback);
    aggregate.SetActivator("Food", foods);
    // The second call overwrites the map's entry for Food, so from here on foods must receive
    // nothing and later gets the item.
    aggregate.SetActivator("Food", later);
    EXPECT_TRUE(aggregate.IsAvailable(food));
    EXPECT_FALSE(aggregate.IsAvailable(job));
    aggregate.Activate(food);
    // No activator is set for Job, so this one goes to the default, even though that one answers
    // false to IsAvailable: Activate does not ask first.
    aggregate.Activate(job);
    EXPECT_TRUE(foods->Taken.empty());
    EXPECT_EQ(later->Taken, (Strings{"Food1"}));
    EXPECT_EQ(fallback->Taken, (Strings{"Job1.1"}));
}

}  // namespace
}  // namespace ItemsViewIntegration
