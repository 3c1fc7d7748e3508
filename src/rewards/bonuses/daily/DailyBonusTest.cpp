/*
 * Drives the installed daily bonus end to end on a server clock that the tests move by hand.
 * DailyGame fills the container, and its helpers collect, synchronise, restart the ladder and read
 * the balance and the time left. Two suites are parameterised: timelines written as rows of clock
 * moves, and stored stamps that hold no usable time. The plain tests check payouts, statistics
 * events and the saved record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/UpdateDispatcher.h"
#include "frame/save/RestartSettings.h"
#include "frame/save/SaveJson.h"
#include "frame/save/testing/SaveTesting.h"
#include "rewards/bonuses/daily/Activator.h"
#include "rewards/bonuses/daily/DailyBonusInstaller.h"
#include "rewards/bonuses/daily/Progress.h"
#include "rewards/bonuses/daily/SaveHandler.h"
#include "rewards/bonuses/daily/Scheduler.h"
#include "rewards/bonuses/testing/RecordingReporters.h"
#include "rewards/consumers/RewardConsumerInstaller.h"
#include "rewards/testing/RewardsLife.h"
#include "util/time/IServerTime.h"
#include "util/time/IServerTimeHandler.h"

namespace DailyBonus {
namespace {

using namespace std::chrono_literals;
using RewardSystem::Testing::RecordingAppsFlyer;
using RewardSystem::Testing::RecordingReporter;
using RewardSystem::Testing::RewardsLife;

// The clock's starting point in Unix seconds; expected stamps are counted from it, as in T + Day =
// 1800086400.
constexpr std::int64_t T = 1'800'000'000;

// The daily bonus as installed, on a server clock the test drives.
struct DailyGame {
    explicit DailyGame(bool online = true) {
        // The clock is set before anything resolves Scheduler, because that constructor already
        // reads the time to place the start point.
        Life.Clock->SetUnixSeconds(T);
        Life.Clock->SetAvailable(online);
        Life.Container.Bind<ProjectUtils::IServerTime>().FromInstance(Life.Clock);
        Life.Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(Updates);
        Life.Container.Bind<Statistics::IReporter>().FromInstance(Reporter);
        Life.Container.Bind<Statistics::IAppsFlyerReporter>().FromInstance(AppsFlyer);
        RewardSystem::RewardConsumerInstaller().InstallBindings(Life.Container);
        DailyBonusInstaller().InstallBindings(Life.Container);
        for (const auto& handler : Life.Container.ResolveAll<SaveSystem::ISaveHandler>()) {
            // The interface is shared by several save handlers, so the cast picks out the daily
            // one. Save stays null if none is bound.
            if (auto own = std::dynamic_pointer_cast<SaveHandler>(handler)) {
                Save = own;
            }
        }
    }

    Progress& TheProgress() { return *Life.Container.Resolve<Progress>(); }
    void Collect() { Life.Container.Resolve<Activator>()->Activate(); }
    void Sync() {
        // Availability comes first, since Scheduler fills an empty start point only while the
        // clock is available.
        Life.Clock->SetAvailable(true);
        for (const auto& handler : Life.Container.ResolveAll<TimeUtils::IServerTimeHandler>()) {
            handler->OnSynced(Life.Clock->GetCurrentTimeStamp());
        }
    }
    // What the end of the main tutorial does to the ladder.
    void EndMainTutorial() {
        // The counter and the day clock live in separate objects, so a new ladder has to reset
        // both, as SaveHandler::Restart does.
        TheProgress().Reset(0);
        Life.Container.Resolve<Scheduler>()->Reset(std::nullopt);
    }
    void Advance(std::chrono::seconds span) { Life.Clock->Advance(span); }
    double Coins() const { return Life.Balance->Value().ToDouble(); }
    std::int64_t RemainSeconds() {
        return std::chrono::duration_cast<std::chrono::seconds>(TheProgress().GetTimeToNextDay()).count();
    }

    RewardsLife Life;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Updates =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<RecordingReporter> Reporter = std::make_shared<RecordingReporter>();
    std::shared_ptr<RecordingAppsFlyer> AppsFlyer = std::make_shared<RecordingAppsFlyer>();
    std::shared_ptr<SaveHandler> Save;
};

// What a player sees on a timeline: each row moves the clock, does one thing, then checks the bonus.
enum class Step { Wait, Collect, NewLife };
struct Row {
    // May be negative, which turns the clock back.
    std::chrono::seconds Advance;
    Step Action;
    // This and the two fields below are the values expected after the action, not before it.
    bool Due;
    std::int64_t RemainSeconds;
    std::uint32_t DaysPassed;
};

struct Timeline {
    // Becomes part of the test's name, so it must be unique in the suite and free of spaces and
    // dashes.
    const char* Name;
    std::vector<Row> Rows;
};

class DailyTimelineTest : public ::testing::TestWithParam<Timeline> {};

// One game runs through all the rows, so each row continues from the state the previous one left,
// and inserting a row shifts the expected values of those after it.
TEST_P(DailyTimelineTest, FollowsTheClock) {
    DailyGame game;
    SaveSystem::testing::LoadInto(*game.Save, SaveSystem::Json::object());
    int index = 0;
    for (const Row& row : GetParam().Rows) {
        SCOPED_TRACE("row " + std::to_string(index++));
        game.Advance(row.Advance);
        if (row.Action == Step::Collect) {
            game.Collect();
        } else if (row.Action == Step::NewLife) {
            game.Save->Restart(SaveSystem::RestartSettings{});
        }
        EXPECT_EQ(game.TheProgress().CouldTakeReward(), row.Due);
        EXPECT_EQ(game.RemainSeconds(), row.RemainSeconds);
        EXPECT_EQ(game.TheProgress().GetDaysPassed(), row.DaysPassed);
    }
}

constexpr std::int64_t Day = 24 * 3600;

// With a 24 h period, 47 h gives 47 / 24 = 1 whole day and 48 h gives 2, yet the step still moves
// from 1 to 2: a missed day does not send the ladder back. Five days away earn one step, not five.
// In the last timeline the clock falls 5 h behind the collection, so the time left is 24 h + 5 h =
// 29 h and nothing is due.
INSTANTIATE_TEST_SUITE_P(Daily, DailyTimelineTest,
                         ::testing::Values(Timeline{"FirstRewardADayAfterTheStart",
                                                    {{0s, Step::Wait, false, Day, 0},
                                                     {23h, Step::Wait, false, 3600, 0},
                                                     {1h, Step::Wait, true, 0, 0},
                                                     {0s, Step::Collect, false, Day, 1},
                                                     {0s, Step::Collect, false, Day, 1}}},
                                           Timeline{"AReturnAfterFiveDaysGetsOneStep",
                                                    {{24h, Step::Collect, false, Day, 1},
                                                     {120h, Step::Wait, true, 0, 1},
                                                     {0s, Step::Collect, false, Day, 2},
                                                     {23h, Step::Wait, false, 3600, 2}}},
                                           Timeline{"FortySevenAndFortyEightHours",
                                                    {{24h, Step::Collect, false, Day, 1},
                                                     {47h, Step::Wait, true, 0, 1},
                                                     {1h, Step::Wait, true, 0, 1},
                                                     {0s, Step::Collect, false, Day, 2}}},
                                           Timeline{"ANewLifeStartsAgainFromStepOne",
                                                    {{24h, Step::Collect, false, Day, 1},
                                                     {24h, Step::Collect, false, Day, 2},
                                                     {5h, Step::NewLife, false, Day, 0},
                                                     {24h, Step::Wait, true, 0, 0}}},
                                           Timeline{"ClockGoingBackGivesNothing",
                                                    {{24h, Step::Collect, false, Day, 1},
                                                     {-5h, Step::Wait, false, Day + 5 * 3600, 1}}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(DailyBonusTest, TheFirstRewardIsDueADayAfterTheLaterOfSyncAndTutorialEnd) {
    // Starts offline, so the ladder has no start point and the 48 h below count for nothing.
    DailyGame game(false);
    SaveSystem::testing::LoadInto(*game.Save, SaveSystem::Json::object());
    game.Advance(48h);
    EXPECT_FALSE(game.TheProgress().CouldTakeReward());
    game.Sync();  // T'
    game.Advance(10h);
    // Ten hours have passed since the sync; the reset drops them, and the 24 h run anew from here.
    game.EndMainTutorial();  // U = T' + 10 h
    game.Advance(23h);
    EXPECT_FALSE(game.TheProgress().CouldTakeReward());
    EXPECT_EQ(game.RemainSeconds(), 3600);
    game.Advance(1h);
    game.Collect();
    EXPECT_EQ(game.Coins(), 5000.0);
    game.Advance(24h);
    game.Collect();
    // 5000 from the first step plus 10000 from the second.
    EXPECT_EQ(game.Coins(), 15000.0);
}

TEST(DailyBonusTest, TheLadderGrantsItsStepsThenRepeatsTheLastStar) {
    DailyGame game;
    SaveSystem::testing::LoadInto(*game.Save, SaveSystem::Json::object());
    // Sixteen collections on a ladder of fourteen steps: the last two go past the end and repeat
    // step 14.
    for (int i = 0; i < 16; ++i) {
        game.Advance(24h);
        game.Collect();
        if (i == 2) {
            EXPECT_TRUE(game.Life.Boosters->IsActive("Business"));
        }
    }
    EXPECT_EQ(game.Coins(), 5000.0 + 10000 + 50000 + 100000 + 250000 + 500000 + 1000000);
    const std::vector<std::string>& events = *game.Life.Events;
    // One star reward comes from an earlier step and three from step 14, collected on days 14, 15
    // and 16.
    ASSERT_EQ(std::count(events.begin(), events.end(), "stars 1 ''"), 4);
    EXPECT_EQ(game.TheProgress().GetDaysPassed(), 16u);
    // The counter stands at 16, past the list, so the index is held at the last step, 14 - 1 = 13.
    EXPECT_EQ(game.TheProgress().GetCurrentRewardIndex(), 13u);
    ASSERT_EQ(game.Reporter->Events.size(), 16u);
    EXPECT_EQ(game.Reporter->Events[0], "daily_bonus day=1");
    EXPECT_EQ(game.Reporter->Events[14], "daily_bonus day=15");
    EXPECT_EQ(game.Reporter->Events[15], "daily_bonus day=16");
    EXPECT_EQ(game.AppsFlyer->Events, std::vector<std::string>{"d3_dailybonus"});
}

TEST(DailyBonusTest, TheThirdCollectionOfEveryLadderIsAMilestone) {
    DailyGame game;
    SaveSystem::testing::LoadInto(*game.Save, SaveSystem::Json::object());
    // Each life restarts the ladder and collects four times, so the milestone must come once per
    // ladder and the fourth collection must not add another.
    for (int life = 0; life < 2; ++life) {
        game.Save->Restart(SaveSystem::RestartSettings{});
        for (int i = 0; i < 4; ++i) {
            game.Advance(24h);
            game.Collect();
        }
    }
    EXPECT_EQ(game.AppsFlyer->Events, (std::vector<std::string>{"d3_dailybonus", "d3_dailybonus"}));
}

TEST(DailyBonusTest, WithoutServerTimeNothingCanBeCollected) {
    DailyGame game;
    SaveSystem::testing::LoadInto(*game.Save, SaveSystem::Json::object());
    game.Advance(30h);
    game.Life.Clock->SetAvailable(false);
    // HasReward only counts days, 30 h / 24 h = 1, and does not ask whether the clock is
    // available. CouldTakeReward adds that condition, and the collection below grants nothing.
    EXPECT_TRUE(game.TheProgress().HasReward());
    game.Collect();
    EXPECT_EQ(game.Coins(), 0.0);
    EXPECT_EQ(game.TheProgress().GetDaysPassed(), 0u);
}

struct StoredCase {
    std::int64_t Stamp;
    bool Online;
};

class DailyStoredStampTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(DailyStoredStampTest, AnEmptyOrNegativeStampStartsTheLadderAtTheFirstSync) {
    DailyGame game(GetParam().Online);
    SaveSystem::testing::LoadInto(
        *game.Save,
        SaveSystem::Json{{"DailyBonus", {{"LastActivationTimeStamp", GetParam().Stamp}, {"DaysPassed", 3}}}});
    // The stored step survives although the stamp is rejected.
    EXPECT_EQ(game.TheProgress().GetDaysPassed(), 3u);
    game.Advance(30h);
    EXPECT_FALSE(game.TheProgress().CouldTakeReward());
    game.Sync();
    EXPECT_FALSE(game.TheProgress().CouldTakeReward());
    // The sync places the start point at the present moment, so the 30 h spent offline are lost
    // and a full day is left.
    EXPECT_EQ(game.RemainSeconds(), Day);
    game.Advance(24h);
    game.Collect();
    EXPECT_EQ(game.TheProgress().GetDaysPassed(), 4u);
    EXPECT_EQ(game.Save->GetState().LastActivationTimeStamp, game.Life.Clock->GetCurrentTimeStamp());
}

// Zero is the empty stamp and -50 a negative one; both must lead to the same new start point.
INSTANTIATE_TEST_SUITE_P(Daily, DailyStoredStampTest,
                         ::testing::Values(StoredCase{0, false}, StoredCase{-50, false}));

TEST(DailyBonusTest, TheRecordKeepsTheLastCollection) {
    DailyGame game;
    SaveSystem::testing::LoadInto(*game.Save, SaveSystem::Json::object());
    game.Advance(24h);
    game.Collect();
    const State saved = game.Save->GetState();
    EXPECT_EQ(saved.LastActivationTimeStamp, T + Day);
    EXPECT_EQ(saved.DaysPassed, 1u);

    DailyGame later;
    later.Advance(30h);
    const SaveSystem::Json record = SaveSystem::testing::SaveOf(*game.Save);
    // Pins the stored text, so renaming the key or a field, which would cut existing saves off,
    // fails here.
    EXPECT_EQ(record.dump(), R"({"DailyBonus":{"LastActivationTimeStamp":1800086400,"DaysPassed":1}})");
    SaveSystem::testing::LoadInto(*later.Save, record);
    // Collected at T + 24 h and loaded at T + 30 h: 6 h are gone, so 24 - 6 = 18 h are left.
    EXPECT_EQ(later.RemainSeconds(), 18 * 3600);
}

}  // namespace
}  // namespace DailyBonus
