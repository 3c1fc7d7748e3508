/*
 * Checks the booster registry and its saved record against a fake clock that can be moved and made
 * unavailable. The first tests work on the registry alone: grants, expiry, waiting time, unlimited
 * marks, the revision, and the hold during an advertisement. The later ones send it through the
 * save handler and JSON and back, with damaged and extreme records and the start of a new life
 * among them. Time passes only when a test advances the clock, so the durations are compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boosters/model/BoosterManager.h"
#include "boosters/save/SaveHandler.h"
#include "frame/save/ValueContainers.h"
#include "util/time/testing/FakeServerTime.h"

namespace GameBoosters {
namespace {

using namespace std::chrono_literals;
using platform::TimeSpan;
using ProjectUtils::testing::FakeServerTime;

// In seconds: an hour granted at this moment is stored with the finish time 1800003600.
constexpr std::int64_t Now = 1'800'000'000;

// Gives a test an empty registry on a clock that is available and stands at Now.
class BoosterManagerTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeServerTime> Clock = std::make_shared<FakeServerTime>(Now, true);
    std::shared_ptr<BoosterManager> Boosters = std::make_shared<BoosterManager>(Clock);
};

// One booster through the clock's states: what the registry says of it in each.
struct ClockCase {
    // Also the name of the test instance, so it has to be unique and free of spaces.
    const char* Label;
    // Granted before the clock state of the case is set.
    bool AvailableAtGrant;
    // Set before the time passes, so a lost clock is already lost while Elapsed runs.
    bool AvailableAfter;
    std::chrono::seconds Elapsed;
    TimerStatus Status;
    std::chrono::seconds Remain;
};

class ClockStateTest : public BoosterManagerTest, public ::testing::WithParamInterface<ClockCase> {};

// The same grant of an hour goes through every case. In clockLost ten minutes pass without a
// clock: 50 minutes are left, but the booster is paused, so it has no effect.
TEST_P(ClockStateTest, StatusAndTimeLeftFollowTheClock) {
    const ClockCase& c = GetParam();
    Clock->SetAvailable(c.AvailableAtGrant);
    Boosters->AddDuration("Income", 1h, false);
    Clock->SetAvailable(c.AvailableAfter);
    Clock->Advance(c.Elapsed);
    EXPECT_EQ(Boosters->GetStatus("Income"), c.Status);
    EXPECT_EQ(Boosters->GetTimeRemain("Income"), TimeSpan(c.Remain));
    EXPECT_EQ(Boosters->IsActive("Income"), c.Status == TimerStatus::Active);
    EXPECT_EQ(Boosters->IsActiveOrPaused("Income"), c.Status != TimerStatus::Idle);
}

// The end itself no longer counts as running: at exactly one hour the booster is idle. In the last
// case status and time left disagree, as the pending hour is shown before UpdatePendingDuration
// has started it.
INSTANTIATE_TEST_SUITE_P(
    Clock, ClockStateTest,
    ::testing::Values(ClockCase{"running", true, true, 10min, TimerStatus::Active, 50min},
                      ClockCase{"endsExactlyNow", true, true, 1h, TimerStatus::Idle, 0s},
                      ClockCase{"ranOut", true, true, 2h, TimerStatus::Idle, 0s},
                      // The clock's best value still counts the time down.
                      ClockCase{"clockLost", true, false, 10min, TimerStatus::Paused, 50min},
                      ClockCase{"clockLostAfterTheEnd", true, false, 2h, TimerStatus::Paused, 0s},
                      // Granted without a clock: the whole hour waits.
                      ClockCase{"neverSynced", false, false, 10min, TimerStatus::Paused, 1h},
                      // Still pending: only the next synchronisation starts it.
                      ClockCase{"syncedButNotTold", false, true, 10min, TimerStatus::Idle, 1h}),
    [](const auto& info) { return std::string(info.param.Label); });

// Asking for an unknown name is allowed and creates nothing: the answers are the neutral ones.
TEST_F(BoosterManagerTest, ANameWithNeitherTimerNorMarkIsIdleWithNothingLeft) {
    EXPECT_EQ(Boosters->GetStatus("Anything"), TimerStatus::Idle);
    EXPECT_EQ(Boosters->GetTimeRemain("Anything"), TimeSpan::zero());
    EXPECT_FALSE(Boosters->IsIncombustible("Anything"));
    EXPECT_FALSE(Boosters->IsWasUsed("Anything"));
}

// Time joins a running timer at its end: 10 + 30 = 40 minutes. The Business timer ended 5 minutes
// before its second grant; counted from that old end only 25 minutes would be left, but it gets
// the full 30.
TEST_F(BoosterManagerTest, TimeAddedToARunningBoosterMovesItsEndAndToAnExpiredOneRunsFromNow) {
    Boosters->AddDuration("Income", 10min, false);
    Boosters->AddDuration("Income", 30min, false);
    EXPECT_EQ(Boosters->GetTimeRemain("Income"), TimeSpan(40min));

    Boosters->AddDuration("Business", 10min, false);
    Clock->Advance(15min);
    ASSERT_EQ(Boosters->GetStatus("Business"), TimerStatus::Idle);
    Boosters->AddDuration("Business", 30min, false);
    EXPECT_EQ(Boosters->GetTimeRemain("Business"), TimeSpan(30min));
    EXPECT_TRUE(Boosters->IsActive("Business"));
}

// The first 20 minutes keep counting down to 15 while the 30 added without a clock wait, which
// makes 45. The sync turns the waiting part into running time without changing the sum.
TEST_F(BoosterManagerTest, TimeAddedWithoutAClockWaitsAndJoinsWhatIsLeftWhenTheClockSyncs) {
    Boosters->AddDuration("Income", 20min, false);
    Clock->SetAvailable(false);
    Boosters->AddDuration("Income", 30min, false);
    Clock->Advance(5min);
    EXPECT_EQ(Boosters->GetStatus("Income"), TimerStatus::Paused);
    EXPECT_EQ(Boosters->GetTimeRemain("Income"), TimeSpan(45min));
    Clock->SetAvailable(true);
    Boosters->UpdatePendingDuration();
    EXPECT_EQ(Boosters->GetStatus("Income"), TimerStatus::Active);
    EXPECT_EQ(Boosters->GetTimeRemain("Income"), TimeSpan(45min));
    Clock->Advance(45min);
    EXPECT_EQ(Boosters->GetStatus("Income"), TimerStatus::Idle);
}

// The three hours before the sync cost nothing, because the whole hour was pending and had no
// finish time yet.
TEST_F(BoosterManagerTest, ABoosterGrantedBeforeTheFirstSyncRunsItsHourFromTheSync) {
    Clock->SetAvailable(false);
    Boosters->AddDuration("Income", 1h, false);
    EXPECT_EQ(Boosters->GetStatus("Income"), TimerStatus::Paused);
    EXPECT_EQ(Boosters->GetTimeRemain("Income"), TimeSpan(1h));
    // Longer than the grant itself, so a timer counting from the grant would have run out here.
    Clock->Advance(3h);
    Clock->SetAvailable(true);
    Boosters->UpdatePendingDuration();
    EXPECT_EQ(Boosters->GetStatus("Income"), TimerStatus::Active);
    EXPECT_EQ(Boosters->GetTimeRemain("Income"), TimeSpan(1h));
}

// A later grant without the flag does not take it from a timer that still runs. Once the timer
// expired, the flag reads false and does not pass on to the next grant.
TEST_F(BoosterManagerTest, TheIncombustibleFlagStaysOnARunningTimerAndIsForgottenByAnExpiredOne) {
    Boosters->AddDuration("Income", 10min, true);
    Boosters->AddDuration("Income", 10min, false);
    EXPECT_TRUE(Boosters->IsIncombustible("Income"));
    // Ten minutes past the end, as the two grants made 20 minutes together.
    Clock->Advance(30min);
    EXPECT_FALSE(Boosters->IsIncombustible("Income")) << "expired";
    Boosters->AddDuration("Income", 10min, false);
    EXPECT_FALSE(Boosters->IsIncombustible("Income"));

    // Without a clock the timer is paused from its first grant, and the flag has to survive the
    // second one just the same.
    Clock->SetAvailable(false);
    Boosters->AddDuration("Health", 10min, true);
    Boosters->AddDuration("Health", 10min, false);
    EXPECT_TRUE(Boosters->IsIncombustible("Health")) << "a paused timer keeps it";
}

// The mark replaces the timer, so the name appears once among the active boosters and not at all
// among the limited ones. The later grant of 10 minutes is dropped, not kept for afterwards.
TEST_F(BoosterManagerTest, UnlimitedBoostersHaveNoTimerAndIgnoreGrants) {
    Boosters->AddDuration("Immortal", 10min, false);
    Boosters->SetUnlimited("Immortal");
    EXPECT_EQ(Boosters->GetTimeRemain("Immortal"), BoosterManager::Unlimited);
    Boosters->AddDuration("Immortal", 10min, false);
    EXPECT_EQ(Boosters->GetTimeRemain("Immortal"), BoosterManager::Unlimited);
    EXPECT_EQ(Boosters->GetAllActiveBoosters(), std::vector<std::string>{"Immortal"});
    EXPECT_TRUE(Boosters->GetAllActiveLimitedBoosters().empty());
    Clock->SetAvailable(false);
    EXPECT_TRUE(Boosters->IsActive("Immortal")) << "no clock needed";
    EXPECT_TRUE(Boosters->IsIncombustible("Immortal"));
    EXPECT_FALSE(Boosters->IsWasUsed("Immortal"));
}

// An unlimited mark, a running timer and a name never granted all end in the same state: idle, and
// marked as used.
TEST_F(BoosterManagerTest, DeactivateEndsEitherKindAndMarksEvenAnUnknownNameUsed) {
    Boosters->SetUnlimited("Immortal");
    Boosters->AddDuration("Income", 1h, false);
    Boosters->Deactivate("Immortal");
    Boosters->Deactivate("Income");
    Boosters->Deactivate("Never");
    for (const char* name : {"Immortal", "Income", "Never"}) {
        EXPECT_EQ(Boosters->GetStatus(name), TimerStatus::Idle) << name;
        EXPECT_TRUE(Boosters->IsWasUsed(name)) << name;
    }
    EXPECT_TRUE(Boosters->GetAllActiveBoosters().empty());
}

// What a view held of the registry: the revision moves with every change but the clock's.
TEST_F(BoosterManagerTest, EveryChangeButTheClockRunningDownMovesTheRevisionAndTheHeldTimerFollows) {
    std::uint64_t seen = Boosters->Revision();
    // Takes the new revision as seen on each call, so every check covers only what happened since
    // the one before.
    const auto moved = [&] {
        const bool changed = Boosters->Revision() != seen;
        seen = Boosters->Revision();
        return changed;
    };
    Boosters->AddDuration("Income", 1h, false);
    EXPECT_TRUE(moved());
    // Held across the clock's advance below, which is allowed because the revision does not move;
    // the countdown is read live through it.
    const Timer* held = Boosters->GetTimer("Income");
    ASSERT_NE(held, nullptr);
    Clock->Advance(10min);
    EXPECT_FALSE(moved()) << "the countdown alone";
    EXPECT_EQ(held->GetTimeRemain(), TimeSpan(50min));
    // Saving may add used marks, but it leaves the timers where they are, so a held pointer stays
    // good.
    Boosters->SaveState();
    EXPECT_FALSE(moved());
    // The held timer is not read again from here on: a grant may move the timers, and some of
    // these changes remove them.
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { Boosters->AddDuration("Health", 1h, false); },
             [&] { Boosters->AddDuration("Income", 1h, false); }, [&] { Boosters->Pause(); },
             [&] { Boosters->Resume(); }, [&] { Boosters->UpdatePendingDuration(); },
             [&] { Boosters->SetUnlimited("Income"); }, [&] { Boosters->Deactivate("Health"); },
             [&] { Boosters->RestoreState(State{}); }}) {
        change();
        EXPECT_TRUE(moved());
    }
    EXPECT_EQ(Boosters->GetTimer("Health"), nullptr);
    Boosters->SetUnlimited("Business");
    EXPECT_EQ(Boosters->GetTimer("Business"), nullptr) << "an unlimited booster has no countdown";
}

// Resuming moves the finish times by the 45 seconds of the pause. Income, down to 9:15, is back at
// 10 minutes. Business ended 15 seconds before the resume, and its end moves from 30 to 75 seconds
// after the grant, so it has its 30 seconds again.
TEST_F(BoosterManagerTest, AnInterstitialCostsNoBoosterTime) {
    Boosters->AddDuration("Income", 10min, false);
    Boosters->AddDuration("Business", 30s, false);
    Boosters->Pause();
    Clock->Advance(45s);
    // The pause does not change the status while it lasts: the timer goes on against its old end
    // until Resume.
    EXPECT_EQ(Boosters->GetStatus("Business"), TimerStatus::Idle) << "ran out during the advertisement";
    EXPECT_TRUE(Boosters->Resume());
    EXPECT_EQ(Boosters->GetTimeRemain("Income"), TimeSpan(10min));
    EXPECT_EQ(Boosters->GetStatus("Business"), TimerStatus::Active);
    EXPECT_EQ(Boosters->GetTimeRemain("Business"), TimeSpan(30s));
    // The first Resume used up the pause, so a second one cannot give the time twice.
    EXPECT_FALSE(Boosters->Resume()) << "nothing was paused";
}

// Without a clock Pause has no moment to note, so the 45 seconds are lost even though the clock is
// back by the time of Resume: 9:15 is left.
TEST_F(BoosterManagerTest, AnInterstitialWithoutAClockMovesNothing) {
    Boosters->AddDuration("Income", 10min, false);
    Clock->SetAvailable(false);
    Boosters->Pause();
    Clock->Advance(45s);
    Clock->SetAvailable(true);
    EXPECT_FALSE(Boosters->Resume());
    EXPECT_EQ(Boosters->GetTimeRemain("Income"), TimeSpan(10min - 45s));
}

// Resume without a clock cannot tell how long the pause was. It gives the hold up instead of
// keeping it, or the next Resume would add time that was no advertisement.
TEST_F(BoosterManagerTest, AClockLostDuringAnInterstitialDropsTheHold) {
    Boosters->AddDuration("Income", 10min, false);
    Boosters->Pause();
    Clock->Advance(45s);
    Clock->SetAvailable(false);
    EXPECT_FALSE(Boosters->Resume());
    Clock->SetAvailable(true);
    EXPECT_FALSE(Boosters->Resume()) << "the pause was taken by the first resume";
}

// The unlimited names come first, then the timers by grant. Income ran out after a minute and is
// missing from the limited list, yet it still stands in the full one, because a timer that ran out
// is not removed.
TEST_F(BoosterManagerTest, OnlyRunningTimersCountAsLimitedActiveInTheOrderOfTheirGrant) {
    Boosters->AddDuration("SpeedUp", 1h, false);
    Boosters->AddDuration("Income", 1min, false);
    Boosters->AddDuration("Health", 2h, false);
    Boosters->SetUnlimited("Immortal");
    Clock->Advance(2min);
    EXPECT_EQ(Boosters->GetAllActiveLimitedBoosters(), (std::vector<std::string>{"SpeedUp", "Health"}));
    EXPECT_EQ(Boosters->GetAllActiveBoosters(),
              (std::vector<std::string>{"Immortal", "SpeedUp", "Income", "Health"}));
}

// The longest possible time is granted twice, and then the pause tries to push the end on by
// another hour. A sum that wrapped round would give an end in the past and an idle booster.
TEST_F(BoosterManagerTest, AHugeGrantSaturatesInsteadOfOverflowing) {
    Boosters->AddDuration("Income", TimeSpan::max(), false);
    Boosters->AddDuration("Income", TimeSpan::max(), false);
    EXPECT_TRUE(Boosters->IsActive("Income"));
    // A lower bound of a thousand years, as the exact value depends on where the sum is capped.
    EXPECT_GT(Boosters->GetTimeRemain("Income"), TimeSpan(std::chrono::hours(24 * 365 * 1000)));
    Boosters->Pause();
    Clock->Advance(1h);
    EXPECT_TRUE(Boosters->Resume());
    EXPECT_TRUE(Boosters->IsActive("Income"));
}

// The record "Boosters" through a save container, as the save processor uses it.
class BoostersSaveTest : public BoosterManagerTest {
protected:
    SaveSystem::Json Save() {
        SaveSystem::JsonWriteValueContainer out;
        Handler.Save(out);
        return out.GetRoot();
    }
    void Load(const SaveSystem::Json& save) {
        SaveSystem::JsonReadValueContainer in(save);
        Handler.Load(in);
    }

    // Works on the fixture's own registry, which the base class has built by then, so what a load
    // changes shows in Boosters.
    SaveHandler Handler{Boosters};
};

// Income ends 3600 seconds after Now and is stored with that absolute time, so 58 minutes are left
// after the 2 that passed. Business ended after one minute and moves from the timers to the used
// names.
TEST_F(BoostersSaveTest, TheRecordKeepsItsMembersAndMarksTimersThatRanOutAsUsed) {
    Boosters->SetUnlimited("Immortal");
    Boosters->AddDuration("Income", 1h, true);
    Boosters->AddDuration("Business", 1min, false);
    Clock->Advance(2min);
    const SaveSystem::Json save = Save();
    const SaveSystem::Json expected = SaveSystem::Json::parse(R"({"Boosters": {
        "UnlimitedBoosters": ["Immortal"],
        "BoostersWasUsed": ["Business"],
        "ActiveTimers": {"Income": {"FinishTimeStamp": 1800003600, "PendingDuration": 0, "IsIncombustible": true}}
    }})");
    EXPECT_EQ(save, expected);
    EXPECT_TRUE(Boosters->IsWasUsed("Business")) << "in memory too";

    // Loading into the same registry replaces its contents: Business, still there as an expired
    // timer, is gone from the active names afterwards.
    Load(save);
    EXPECT_EQ(Boosters->GetAllActiveBoosters(), (std::vector<std::string>{"Immortal", "Income"}));
    EXPECT_EQ(Boosters->GetTimeRemain("Income"), TimeSpan(58min));
    EXPECT_TRUE(Boosters->IsIncombustible("Income"));
    EXPECT_TRUE(Boosters->IsWasUsed("Business"));
}

// A timer without a clock is paused, not idle, even 4 minutes past its end. Saving keeps it with
// its flag and does not mark it used, since the end cannot be confirmed.
TEST_F(BoostersSaveTest, WithoutAClockTheSaveKeepsEvenTimersPastTheirEnd) {
    Boosters->AddDuration("Income", 1min, true);
    Clock->SetAvailable(false);
    Clock->Advance(5min);
    const SaveSystem::Json save = Save();
    EXPECT_TRUE(save["Boosters"]["ActiveTimers"].contains("Income"));
    EXPECT_TRUE(save["Boosters"]["ActiveTimers"]["Income"]["IsIncombustible"].get<bool>());
    EXPECT_TRUE(save["Boosters"]["BoostersWasUsed"].empty());
}

// The stored finish time lies far in the past, but the pending 3600 seconds still count: with a
// clock the hour starts on loading.
TEST_F(BoostersSaveTest, ATimerNeverStartedRunsItsPendingHourOnceTheClockIsThere) {
    const auto save = SaveSystem::Json::parse(R"({"Boosters": {"UnlimitedBoosters": [], "BoostersWasUsed": [],
        "ActiveTimers": {"Income": {"FinishTimeStamp": -62135596800, "PendingDuration": 3600,
                                    "IsIncombustible": false}}}})");
    Load(save);
    EXPECT_EQ(Boosters->GetStatus("Income"), TimerStatus::Active);
    EXPECT_EQ(Boosters->GetTimeRemain("Income"), TimeSpan(1h));

    // The same record without a clock: the hour stays pending, and a second save writes the same
    // two values back, so nothing is lost over several runs without a sync.
    Clock->SetAvailable(false);
    Load(save);
    EXPECT_EQ(Boosters->GetStatus("Income"), TimerStatus::Paused);
    const SaveSystem::Json again = Save();
    EXPECT_EQ(again["Boosters"]["ActiveTimers"]["Income"]["FinishTimeStamp"], TimerState::NeverStarted);
    EXPECT_EQ(again["Boosters"]["ActiveTimers"]["Income"]["PendingDuration"], 3600);
    // The hour that passes before the sync is not taken from the pending one.
    Clock->Advance(1h);
    Clock->SetAvailable(true);
    Boosters->UpdatePendingDuration();
    EXPECT_EQ(Boosters->GetTimeRemain("Income"), TimeSpan(1h));
}

// The cases are a missing record, a number in its place, a text where a list belongs, and a text
// as a finish time. None of them may throw or load in part.
TEST_F(BoostersSaveTest, AMissingOrDamagedRecordLoadsNoBoosters) {
    for (const char* text :
         {R"({})", R"({"Boosters": 5})", R"({"Boosters": {"UnlimitedBoosters": "Immortal"}})",
          R"({"Boosters": {"ActiveTimers": {"Income": {"FinishTimeStamp": "soon"}}}})"}) {
        SCOPED_TRACE(text);
        // Filled before each load, so the empty result shows that the old boosters were cleared
        // and not merely that nothing was added.
        Boosters->SetUnlimited("Immortal");
        Boosters->AddDuration("Income", 1h, false);
        Boosters->Deactivate("Health");
        Load(SaveSystem::Json::parse(text));
        EXPECT_TRUE(Boosters->GetAllActiveBoosters().empty());
        EXPECT_FALSE(Boosters->IsWasUsed("Health"));
    }
}

// The largest finish time with the largest pending time must still give a running booster. The
// smallest one with a negative pending time must give an idle one with zero left, not a negative
// time. The records also lack the flag and both lists of names, and load all the same.
TEST_F(BoostersSaveTest, StoredTimesOutOfTheClocksRangeLoadWithoutOverflow) {
    Load(SaveSystem::Json::parse(R"({"Boosters": {"ActiveTimers": {
        "Income": {"FinishTimeStamp": 9223372036854775807, "PendingDuration": 9223372036854775807},
        "Health": {"FinishTimeStamp": -9223372036854775807, "PendingDuration": -50}}}})"));
    EXPECT_TRUE(Boosters->IsActive("Income"));
    EXPECT_GT(Boosters->GetTimeRemain("Income"), TimeSpan::zero());
    EXPECT_EQ(Boosters->GetStatus("Health"), TimerStatus::Idle);
    EXPECT_EQ(Boosters->GetTimeRemain("Health"), TimeSpan::zero());
}

// Income stays because it is incombustible and still runs. Health has the flag too but ended after
// one minute, and SpeedUp runs without the flag: both go and are marked used.
TEST_F(BoostersSaveTest, ANewLifeKeepsOnlyUnlimitedAndRunningIncombustibleBoosters) {
    Boosters->SetUnlimited("Immortal");
    Boosters->AddDuration("Income", 1h, true);
    Boosters->AddDuration("Health", 1min, true);
    Boosters->AddDuration("SpeedUp", 1h, false);
    Clock->Advance(2min);
    const SaveSystem::Json save = Save();
    // The save already moved Health to the used names, so after this load the restart meets only
    // Income and SpeedUp as timers.
    Load(save);
    Handler.Restart(SaveSystem::RestartSettings{.HardMode = true, .Bankrupt = true});

    EXPECT_EQ(Boosters->GetAllActiveBoosters(), (std::vector<std::string>{"Immortal", "Income"}));
    EXPECT_EQ(Boosters->GetTimeRemain("Income"), TimeSpan(58min));
    EXPECT_TRUE(Boosters->IsWasUsed("SpeedUp"));
    EXPECT_TRUE(Boosters->IsWasUsed("Health"));
    EXPECT_FALSE(Boosters->IsWasUsed("Income"));

    const SaveSystem::Json after = Save();
    EXPECT_EQ(after["Boosters"]["UnlimitedBoosters"], SaveSystem::Json::array({"Immortal"}));
    // The used names are kept in a sorted set, so Health comes before SpeedUp whichever was marked
    // first.
    EXPECT_EQ(after["Boosters"]["BoostersWasUsed"], SaveSystem::Json::array({"Health", "SpeedUp"}));
    EXPECT_EQ(after["Boosters"]["ActiveTimers"].size(), 1u);
}

}  // namespace
}  // namespace GameBoosters
