/*
 * Plays the machine's screen in a test world: the fixture opens it at one coin a tap, and the
 * tests press, let time pass and read texts, fills and the balance back. Time moves in two ways:
 * ticks run frames and routines, while advancing the clock moves the time that the countdowns
 * measure. A test of a countdown therefore advances the clock first and then ticks, so that the
 * screen notices. The last two tests check plain functions without a world.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "engine/widgets/Image.h"
#include "meta/testing/VizoradoWorld.h"
#include "meta/vizorado/VizoradoIncomeCalculator.h"
#include "meta/vizorado/VizoradoValues.h"
#include "meta/vizorado/screen/AnimatedBanknote.h"
#include "meta/vizorado/screen/BanknotAnimation.h"
#include "meta/vizorado/screen/CooldownProgressBehaviour.h"
#include "meta/vizorado/screen/UpgradeButtonLockBehaviour.h"
#include "meta/vizorado/screen/VizoradoClickDetector.h"
#include "meta/vizorado/screen/VizoradoMultiplierDialogBehaviour.h"
#include "meta/vizorado/screen/VizoradoTimeText.h"
#include "shell/dialogs/DialogManager.h"

namespace VizoradoView {
namespace {

using namespace std::chrono_literals;
using ProjectUtils::BigNumber;
using Vizorado::Testing::VizoradoWorld;

constexpr float Frame = VizoradoWorld::FrameSeconds;

class VizoradoScreenTest : public testing::Test {
protected:
    VizoradoScreenTest() {
        // A whole coin a tap, so that every paid tap shows on the balance.
        World.Get<Vizorado::VizoradoValues>()->Reset(BigNumber(1), 0s);
        World.Open();
    }

    // Counts spent units, so it holds only while the energy began at the full 300 and has been
    // neither reset nor refilled.
    int Taps() { return 300 - World.Energy().GetCurrentEnergy(); }
    // Frames until the game has run this long since the press that was the last frame.
    void RunUntil(float seconds) {
        // Half a frame of slack keeps float rounding from adding or losing a frame: for 0.4 s at
        // 1/60 s a frame the loop runs 24 times, even if the sum ends a hair off 0.4.
        while (Elapsed + Frame / 2.0f < seconds) {
            World.Tick();
            Elapsed += Frame;
        }
    }
    void Pressed() {
        World.Press();
        // The press is moment zero, so RunUntil takes seconds after it and not after the start of
        // the test.
        Elapsed = 0.0f;
    }
    float Fill(std::string_view bar) {
        return World.Layer->Find(bar)->GetComponent<engine::widgets::Image>()->GetFillAmount();
    }

    VizoradoWorld World;
    float Elapsed = 0.0f;
};

TEST_F(VizoradoScreenTest, AHeldFingerTapsAtThePressThenAfterTheDelayAndAThirdThenEveryThird) {
    Pressed();
    EXPECT_EQ(Taps(), 1) << "the press itself";
    EXPECT_EQ(World.Coins->Value(), BigNumber(1));
    // Each row: a moment after the press, in frames of 1/60 s, and the taps by then.
    const struct {
        float Seconds;
        int Taps;
    } moments[] = {
        {0.4f, 1},
        {0.4f + 1.0f / 3.0f - 2.0f * Frame, 1},
        {0.4f + 1.0f / 3.0f + 2.0f * Frame, 2},
        {0.4f + 2.0f / 3.0f - 2.0f * Frame, 2},
        {0.4f + 2.0f / 3.0f + 2.0f * Frame, 3},
        {0.4f + 3.0f / 3.0f + 2.0f * Frame, 4},
        {0.4f + 9.0f / 3.0f + 2.0f * Frame, 10},
    };
    // The moments must grow down the table, since RunUntil only goes forward and one hold lasts
    // through all rows. Checks sit two frames, about 0.033 s, either side of an expected tap,
    // because a wait ends on a whole frame.
    for (const auto& moment : moments) {
        RunUntil(moment.Seconds);
        EXPECT_EQ(Taps(), moment.Taps) << moment.Seconds << " s after the press";
    }
    EXPECT_EQ(World.Coins->Value(), BigNumber(10));
    World.Release();
    World.TickSeconds(2.0f);
    EXPECT_EQ(Taps(), 10) << "lifting the finger ends the hold";

    // A new press starts the delay again.
    Pressed();
    RunUntil(0.4f + 1.0f / 3.0f - 2.0f * Frame);
    EXPECT_EQ(Taps(), 11);
    RunUntil(0.4f + 1.0f / 3.0f + 2.0f * Frame);
    EXPECT_EQ(Taps(), 12);
}

// Covers a whole cycle, from the last three units through the countdown to the refill and the
// first tap after it.
TEST_F(VizoradoScreenTest, TheLastUnitEndsTheHoldAndStartsATwoMinuteCountdownDuringWhichTapsPayNothing) {
    World.Energy().Reset(3);
    World.Dispatcher->Post();
    World.Tick();
    EXPECT_FALSE(World.Shows("TimerLayer"));
    EXPECT_TRUE(World.Shows("Energy"));

    Pressed();
    // The three units go at 0, about 0.73 and about 1.07 s, so by 3 s the hold is over and the
    // countdown runs.
    RunUntil(3.0f);
    EXPECT_EQ(World.Energy().GetCurrentEnergy(), 0);
    EXPECT_EQ(World.Coins->Value(), BigNumber(3)) << "the last unit still pays";
    EXPECT_FALSE(World.Layer->Find("Machine")->GetComponent<VizoradoClickDetector>()->IsHolding());
    EXPECT_TRUE(World.Shows("TimerLayer"));
    EXPECT_FALSE(World.Shows("Energy"));
    // Frames have passed since the countdown began, but the clock has not moved, so the time still
    // reads 02:00 and the bar is empty.
    EXPECT_EQ(World.Text("TimerLayer/Time"), "02:00");
    EXPECT_FLOAT_EQ(Fill("TimerLayer/Progress/Fill"), 0.0f);
    ASSERT_TRUE(World.Timer().IsStarted());

    World.Release();
    World.Press();
    World.Release();
    World.TapAt(*World.Layer->Find("Machine"));
    EXPECT_EQ(World.Coins->Value(), BigNumber(3)) << "taps during the countdown";
    EXPECT_EQ(World.Energy().GetCurrentEnergy(), 0);

    // The ticks after the advance give the countdown time to report it: 120 - 45 = 75 s, shown as
    // 01:15.
    World.Clock->Advance(45s);
    World.TickSeconds(1.5f);
    EXPECT_EQ(World.Text("TimerLayer/Time"), "01:15");
    // The target is checked and not the fill, which may still be on its way there.
    EXPECT_NEAR(
        World.Layer->Find("TimerLayer/Progress")->GetComponent<CooldownProgressBehaviour>()->GetTarget(),
        45.0f / 120.0f, 0.01f);

    // 45 + 75 = 120 s, the whole period, so the countdown sees zero and refills.
    World.Clock->Advance(75s);
    World.TickSeconds(1.5f);
    EXPECT_EQ(World.Energy().GetCurrentEnergy(), 300);
    EXPECT_FALSE(World.Timer().IsStarted());
    EXPECT_FALSE(World.Shows("TimerLayer"));
    EXPECT_TRUE(World.Shows("Energy"));
    EXPECT_FLOAT_EQ(Fill("Energy/Fill"), 1.0f);
    World.TapAt(*World.Layer->Find("Machine"));
    EXPECT_EQ(World.Coins->Value(), BigNumber(4)) << "a refilled machine pays again";
}

// With one unit the press itself empties the machine, so OnPointerDown finds nothing left and
// starts no hold.
TEST_F(VizoradoScreenTest, APressOnTheLastUnitPaysItAndHoldingOnPaysNoMore) {
    World.Energy().Reset(1);
    Pressed();
    // Long enough for several auto-taps if a hold had started, the first at about 0.73 s.
    RunUntil(2.0f);
    EXPECT_EQ(World.Coins->Value(), BigNumber(1));
    EXPECT_EQ(World.Energy().GetCurrentEnergy(), 0);
    EXPECT_TRUE(World.Shows("TimerLayer"));
}

// What the screen finds when it opens on an empty machine, with the countdown not yet started.
TEST_F(VizoradoScreenTest, OpeningOnAnEmptyMachineGoesOnFromTheTimeLeftOrRefillsWhenItIsUp) {
    const struct {
        const char* Case;
        std::chrono::seconds Left;
        bool Refilled;
        const char* Shown;
    } cases[] = {
        {"time left from the load", 30s, false, "00:30"},
        {"the finish passed", -5s, true, ""},
    };
    // Both cases share one world, so each shuts the screen and sets energy and timer anew before
    // opening it.
    for (const auto& c : cases) {
        World.Layer->SetActive(false);
        World.Energy().Reset(0);
        World.Timer().Stop();
        // With 30 s left OnEnable starts the countdown from there; with the finish 5 s past the
        // time is up and StopAndRefill runs instead.
        World.Get<::Vizorado::Vizorado>()->ResetTimer(World.Clock->GetCurrentTime() + c.Left);
        World.Layer->SetActive(true);
        World.Tick();
        EXPECT_EQ(World.Energy().GetCurrentEnergy() == 300, c.Refilled) << c.Case;
        EXPECT_EQ(World.Shows("TimerLayer"), !c.Refilled) << c.Case;
        if (!c.Refilled) {
            EXPECT_EQ(World.Text("TimerLayer/Time"), c.Shown) << c.Case;
            EXPECT_TRUE(World.Timer().IsStarted()) << c.Case;
        }
    }
}

// A countdown that ran out while the screen was shut: the machine fills up when it opens.
TEST_F(VizoradoScreenTest, ACountdownThatRanOutWhileTheScreenWasShutRefillsWhenItOpens) {
    World.Energy().Reset(1);
    World.TapAt(*World.Layer->Find("Machine"));
    ASSERT_TRUE(World.Timer().IsStarted());
    World.Layer->SetActive(false);
    World.Clock->Advance(121s);
    World.Tick();
    // The tick with the screen shut refills nothing; that is left to OnEnable when the layer is
    // active again.
    EXPECT_EQ(World.Energy().GetCurrentEnergy(), 0);
    World.Layer->SetActive(true);
    World.Tick();
    EXPECT_EQ(World.Energy().GetCurrentEnergy(), 300);
    EXPECT_FALSE(World.Timer().IsStarted());
    EXPECT_FALSE(World.Shows("TimerLayer"));
}

// The figures follow from 0.5 a tap: the next rise adds 0.25, giving 0.75 after the upgrade and
// 1.5 with the x2, and three taps of 1.5 make 4.5.
TEST_F(VizoradoScreenTest, TheTextsShowTheCoinsPerTapTheLevelTheNextRiseAndTheLastSecondsIncome) {
    World.Get<Vizorado::VizoradoValues>()->Reset(BigNumber(0.5), 0s);
    World.Dispatcher->Post();
    World.Tick();
    EXPECT_EQ(World.Text("PerClick"), "0.5 per tap");
    EXPECT_EQ(World.Text("Level"), "1 lvl");
    EXPECT_EQ(World.Text("Controls/Upgrade/Amount"), "+0.25");
    EXPECT_EQ(World.Text("IncomePerSec"), "0/sec");

    // The level and the income are held apart, so both objects are upgraded.
    World.Get<Vizorado::Upgrader>()->Upgrade();
    World.Get<Vizorado::VizoradoValues>()->Upgrade();
    World.Tick();
    EXPECT_EQ(World.Text("Level"), "2 lvl");
    EXPECT_EQ(World.Text("PerClick"), "0.75 per tap");

    World.Boosters->Active.insert("VizoradoX2");
    World.Dispatcher->Post();
    World.Tick();
    EXPECT_EQ(World.Text("PerClick"), "1.5 per tap") << "doubled while the x2 runs";

    // Three taps in a second: their worth at the doubled rate, then nothing a second later.
    for (int i = 0; i < 3; ++i) {
        World.TapAt(*World.Layer->Find("Machine"));
    }
    // The window that holds the taps closes within this second, and the next one, without taps,
    // within the second after.
    World.TickSeconds(1.0f);
    EXPECT_EQ(World.Text("IncomePerSec"), "4.5/sec");
    World.TickSeconds(1.0f);
    EXPECT_EQ(World.Text("IncomePerSec"), "0/sec");
}

TEST_F(VizoradoScreenTest, TheX2ButtonOffersThirtySecondsWhileOffAndDoesNothingWhileOn) {
    auto dialogs = World.Get<GameView::DialogManager>();
    EXPECT_FALSE(World.Shows("Controls/X2/Timer"));
    World.TapAt(*World.Layer->Find("Controls/X2"));
    World.TickSeconds(0.5f);
    ASSERT_TRUE(dialogs->IsOpened());
    auto* offer = World.Screen->GetComponentInChildren<VizoradoMultiplierDialogBehaviour>();
    ASSERT_NE(offer, nullptr);
    // These pointers are read only while the dialog is open; after it closes the checks go through
    // the manager.
    engine::GameObject* dialog = &offer->GetGameObject();
    EXPECT_EQ(dialog->Find("Duration")->GetComponent<engine::widgets::Text>()->GetText(), "00:30");
    EXPECT_EQ(dialog->Find("Title")->GetComponent<engine::widgets::Text>()->GetText(), "Double income");

    // Granted by its video: the offer closes itself and the button shows the x2 running.
    World.Boosters->Active.insert("VizoradoX2");
    World.Dispatcher->Post();
    World.TickSeconds(1.0f);
    EXPECT_FALSE(dialogs->IsOpened());
    EXPECT_TRUE(World.Shows("Controls/X2/Timer"));
    World.TapAt(*World.Layer->Find("Controls/X2"));
    World.TickSeconds(0.5f);
    EXPECT_FALSE(dialogs->IsOpened()) << "a press while it runs";
}

// Follows the full thirty seconds: 30 at the start, 30 - 12 = 18 on the way and 18 - 18 = 0 at the
// end. The balance goes 2, 4, 5, as two double taps are followed by a single one.
TEST_F(VizoradoScreenTest, WhileTheX2RunsItsButtonCountsDownAndTheTapsPayDoubleThenSingleAgain) {
    engine::GameObject& machine = *World.Layer->Find("Machine");
    World.Get<Vizorado::Multiplier>()->Start();
    World.Dispatcher->Post();
    World.Tick();
    EXPECT_TRUE(World.Shows("Controls/X2/Timer"));
    EXPECT_EQ(World.Text("Controls/X2/Timer"), "00:30");
    EXPECT_EQ(World.Text("PerClick"), "2 per tap");
    World.TapAt(machine);
    EXPECT_EQ(World.Coins->Value(), BigNumber(2));

    World.Clock->Advance(12s);
    World.TickSeconds(1.5f);
    EXPECT_EQ(World.Text("Controls/X2/Timer"), "00:18");
    World.TapAt(machine);
    EXPECT_EQ(World.Coins->Value(), BigNumber(4));

    // Its end, seen by the countdown, hides the time and every text reads the single pay again.
    World.Clock->Advance(18s);
    // The test posts no update here: the one OnTick posts when the time runs out brings the texts
    // back to single pay.
    World.TickSeconds(1.5f);
    EXPECT_FALSE(World.Shows("Controls/X2/Timer"));
    EXPECT_EQ(World.Text("PerClick"), "1 per tap");
    World.TapAt(machine);
    EXPECT_EQ(World.Coins->Value(), BigNumber(5));
}

// Granted elsewhere while the screen was shut (a goal's reward), or run out meanwhile.
TEST_F(VizoradoScreenTest, OpeningTheScreenShowsTheX2AsTheBoostersHaveIt) {
    World.Layer->SetActive(false);
    World.Get<Vizorado::Multiplier>()->Start();
    // 5 of the 30 s pass while the screen is shut, so the button has to open at 00:25.
    World.Clock->Advance(5s);
    World.Layer->SetActive(true);
    World.Tick();
    EXPECT_TRUE(World.Shows("Controls/X2/Timer"));
    EXPECT_EQ(World.Text("Controls/X2/Timer"), "00:25");

    World.Layer->SetActive(false);
    // 25 s were left and 30 pass, so the x2 ends while the screen is shut.
    World.Clock->Advance(30s);
    World.TickSeconds(1.5f);
    World.Layer->SetActive(true);
    World.Tick();
    EXPECT_FALSE(World.Shows("Controls/X2/Timer"));
    EXPECT_EQ(World.Text("PerClick"), "1 per tap");
}

// Follows one note through throw, fall and reuse: a tap made while it falls needs a second note,
// and a tap after it has landed takes it again without growing the pool.
TEST_F(VizoradoScreenTest, EveryShownTapThrowsABanknoteThatFallsBehindTheMachineAndComesBackToThePool) {
    auto* banknotes = World.Layer->Find("Machine")->GetComponent<BanknotAnimation>();
    World.TapAt(*World.Layer->Find("Machine"));
    ASSERT_EQ(banknotes->GetPoolSize(), 1);
    auto* note = World.Layer->GetComponentInChildren<AnimatedBanknote>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetGameObject().GetParent(), World.Layer->Find("Machine"));
    World.TickSeconds(0.6f);
    EXPECT_TRUE(note->IsFalling());
    EXPECT_EQ(note->GetGameObject().GetParent(), World.Layer->Find("MachineBack")) << "behind the machine";
    World.TapAt(*World.Layer->Find("Machine"));
    EXPECT_EQ(banknotes->GetPoolSize(), 2) << "the first one is still falling";
    World.TickSeconds(3.0f);
    EXPECT_FALSE(note->GetGameObject().IsActiveSelf()) << "back in the pool";
    World.TapAt(*World.Layer->Find("Machine"));
    EXPECT_EQ(banknotes->GetPoolSize(), 2) << "taken from the pool again";
    EXPECT_TRUE(note->GetGameObject().IsActiveSelf());
    EXPECT_EQ(note->GetGameObject().GetParent(), World.Layer->Find("Machine"));
}

// Refuses each time, which the game's own checker does not, so that the locked panel can be seen.
class RefusingChecker final : public Vizorado::IVizoradoUpgradeChecker {
public:
    bool IsUpgradeAvailable() const override { return false; }
    Vizorado::UpgradeStatus GetStatus() const override { return Vizorado::UpgradeStatus::NeedJob; }
};

TEST_F(VizoradoScreenTest, TheUpgradeShowsWhileTheCheckerAllowsItAndTheLockedPanelOtherwise) {
    EXPECT_TRUE(World.Shows("Controls/Upgrade")) << "the game's checker never refuses";
    EXPECT_FALSE(World.Shows("Controls/UpgradeLocked"));
    auto* lock = World.Layer->Find("Controls")->GetComponent<UpgradeButtonLockBehaviour>();
    // A second Init swaps the checker on the live object. The hints may be null, since this test
    // never asks for one.
    lock->Init(std::shared_ptr<Vizorado::IVizoradoUpgradeChecker>(std::make_shared<RefusingChecker>()),
               nullptr);
    // Init does not redraw by itself; the panels change when an update runs Check.
    World.Dispatcher->Post();
    World.Tick();
    EXPECT_FALSE(World.Shows("Controls/Upgrade"));
    EXPECT_TRUE(World.Shows("Controls/UpgradeLocked"));
}

// Covers the four statuses HintKey switches on; Available is the one with an empty key.
TEST(UpgradeButtonLockTest, EachRefusalHasItsHintAndAnAvailableUpgradeNone) {
    using Vizorado::UpgradeStatus;
    const std::pair<UpgradeStatus, std::string_view> cases[] = {
        {UpgradeStatus::NeedJob, "Formats/OpenNewJob"},
        {UpgradeStatus::NeedBusiness, "Formats/OpenNewBusiness"},
        {UpgradeStatus::Finished, "Formats/CantBeImproved"},
        {UpgradeStatus::Available, ""},
    };
    for (const auto& [status, key] : cases) {
        EXPECT_EQ(UpgradeButtonLockBehaviour::HintKey(status), key) << static_cast<int>(status);
    }
}

// Rounding up keeps 00:00 for the moment the time is really gone: 119.5 s still reads 02:00.
// Negative times are held at 00:00.
TEST(VizoradoTimeTextTest, MinutesAndSecondsOfTwoDigitsRoundedUp) {
    using platform::TimeSpan;
    const struct {
        TimeSpan Time;
        const char* Text;
    } cases[] = {
        {std::chrono::duration_cast<TimeSpan>(120s), "02:00"},
        {std::chrono::duration_cast<TimeSpan>(119500ms), "02:00"},
        {std::chrono::duration_cast<TimeSpan>(105s), "01:45"},
        {std::chrono::duration_cast<TimeSpan>(30s), "00:30"},
        {TimeSpan::zero(), "00:00"},
        {std::chrono::duration_cast<TimeSpan>(-3s), "00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatMinutesSeconds(c.Time), c.Text);
    }
}

}  // namespace
}  // namespace VizoradoView
