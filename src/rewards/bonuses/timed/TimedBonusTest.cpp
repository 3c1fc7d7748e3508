/*
 * Runs the timed bonus through its real installers on a clock the tests move by hand, and reads
 * the outcome from recorded grants and reports. ExtraGame is the shared fixture: it fills the
 * container, finds the save handler and offers short steps such as Collect() and Sync(). A test
 * loads a save first, because that starts or resumes the timer, then moves the clock and collects.
 * The timelines cover the passing of time, and the single tests cover the spaceport, the reports
 * and the record.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/UpdateDispatcher.h"
#include "frame/save/RestartSettings.h"
#include "frame/save/SaveJson.h"
#include "frame/save/testing/SaveTesting.h"
#include "rewards/bonuses/testing/RecordingReporters.h"
#include "rewards/bonuses/timed/ISpacePortQuery.h"
#include "rewards/bonuses/timed/SaveHandler.h"
#include "rewards/bonuses/timed/TimedBonus.h"
#include "rewards/bonuses/timed/TimedBonusActivator.h"
#include "rewards/bonuses/timed/TimedBonusInstaller.h"
#include "rewards/consumers/RewardConsumerInstaller.h"
#include "rewards/testing/RewardsLife.h"
#include "util/time/IServerTime.h"
#include "util/time/IServerTimeHandler.h"

namespace TimedBonusSystem {
namespace {

using namespace std::chrono_literals;
using RewardSystem::Testing::FixedRegion;
using RewardSystem::Testing::RecordingAppsFlyer;
using RewardSystem::Testing::RecordingReporter;
using RewardSystem::Testing::RewardsLife;

// A fixed moment in Unix seconds, so expected stamps can be written out: three hours later is
// 1800010800.
constexpr std::int64_t T = 1'800'000'000;

// Answers from a plain field, so a test can change it after the installers have run.
class FixedSpacePort final : public ISpacePortQuery {
public:
    bool IsSpacePortBuilt() const override { return Built; }
    bool Built = false;
};

// The timed bonus as installed, on a server clock the test drives.
struct ExtraGame {
    // The defaults give an online US game with no spaceport bound. Everything the installers rely
    // on is bound before anything is resolved, above all the spaceport query, which the reward
    // counter looks up once.
    explicit ExtraGame(bool online = true, bool withSpacePort = false, bool isUS = true) {
        Life.Clock->SetUnixSeconds(T);
        Life.Clock->SetAvailable(online);
        Life.Container.Bind<ProjectUtils::IServerTime>().FromInstance(Life.Clock);
        Life.Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(Updates);
        Life.Container.Bind<Statistics::IReporter>().FromInstance(Reporter);
        Life.Container.Bind<Statistics::IAppsFlyerReporter>().FromInstance(AppsFlyer);
        Life.Container.Bind<Statistics::IRegionQuery>().FromInstance(std::make_shared<FixedRegion>(isUS));
        // Leaving it unbound takes another path than a bound query that answers false:
        // TryResolve() then finds nothing.
        if (withSpacePort) {
            Life.Container.Bind<ISpacePortQuery>().FromInstance(SpacePort);
        }
        RewardSystem::RewardConsumerInstaller().InstallBindings(Life.Container);
        TimedBonusInstaller().InstallBindings(Life.Container);
        // Save handlers share one interface, so the one under test is picked out by its type.
        for (const auto& handler : Life.Container.ResolveAll<SaveSystem::ISaveHandler>()) {
            if (auto own = std::dynamic_pointer_cast<SaveHandler>(handler)) {
                Save = own;
            }
        }
    }

    // Resolving again on each call is fine: the bonus is a single, the same object that the
    // activator and the save handler use.
    TimedBonus& Bonus() { return *Life.Container.Resolve<TimedBonus>(); }
    void Collect() { Life.Container.Resolve<TimedBonusActivator>()->Activate(); }
    // Stands in for the time service. The clock must be available before the handlers are told,
    // since TimedBonusStarter starts the timer within the call.
    void Sync() {
        Life.Clock->SetAvailable(true);
        for (const auto& handler : Life.Container.ResolveAll<TimeUtils::IServerTimeHandler>()) {
            handler->OnSynced(Life.Clock->GetCurrentTimeStamp());
        }
    }
    // What the end of the main tutorial does to the bonus.
    void EndMainTutorial() { Bonus().Reset(); }
    void Advance(std::chrono::seconds span) { Life.Clock->Advance(span); }
    std::int64_t RemainSeconds() {
        return std::chrono::duration_cast<std::chrono::seconds>(Bonus().GetTimer()).count();
    }
    // Returns a copy, so a result taken earlier does not grow with later grants.
    std::vector<std::string> Grants() const { return *Life.Events; }

    RewardsLife Life;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Updates =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<RecordingReporter> Reporter = std::make_shared<RecordingReporter>();
    std::shared_ptr<RecordingAppsFlyer> AppsFlyer = std::make_shared<RecordingAppsFlyer>();
    std::shared_ptr<FixedSpacePort> SpacePort = std::make_shared<FixedSpacePort>();
    std::shared_ptr<SaveHandler> Save;
};

enum class Step { Wait, Collect, NewLife, TutorialEnd };
// A row moves the clock, then acts, then compares. Grants is the running total since the start of
// the timeline, not the number for this row.
struct Row {
    std::chrono::seconds Advance;
    Step Action;
    TimedBonusState State;
    std::int64_t RemainSeconds;
    std::size_t Grants;
};

struct Timeline {
    const char* Name;
    std::vector<Row> Rows;
};

class ExtraTimelineTest : public ::testing::TestWithParam<Timeline> {};

TEST_P(ExtraTimelineTest, FollowsTheClock) {
    // Starts offline with an empty record, so the load leaves the timer stopped and the first
    // period begins at Sync(), with the full three hours ahead.
    ExtraGame game(false);
    SaveSystem::testing::LoadInto(*game.Save, SaveSystem::Json::object());
    EXPECT_EQ(game.Bonus().GetState(), TimedBonusState::NotAvailable);
    game.Sync();
    int index = 0;
    for (const Row& row : GetParam().Rows) {
        // Names the failing row, as the expectations below are the same for all rows.
        SCOPED_TRACE("row " + std::to_string(index++));
        game.Advance(row.Advance);
        if (row.Action == Step::Collect) {
            game.Collect();
        } else if (row.Action == Step::NewLife) {
            game.Save->Restart(SaveSystem::RestartSettings{});
        } else if (row.Action == Step::TutorialEnd) {
            game.EndMainTutorial();
        }
        // Step::Wait has no branch above: for it the clock is all that moves.
        EXPECT_EQ(game.Bonus().GetState(), row.State);
        EXPECT_EQ(game.RemainSeconds(), row.RemainSeconds);
        EXPECT_EQ(game.Grants().size(), row.Grants);
    }
}

// Written out instead of taken from RewardPeriod, so a change of the period shows up here as a
// failure.
constexpr std::int64_t Period = 3 * 3600;
using S = TimedBonusState;

// In the first timeline the second Collect at the same moment finds the bonus InProgress, so the
// grants stay at 1. In the second the period restarts at the collection 48 hours on, and two hours
// later 10800 - 7200 = 3600 seconds remain. In the third both events throw away the two hours
// already waited, so a full three hours must pass before the collection.
INSTANTIATE_TEST_SUITE_P(Extra, ExtraTimelineTest,
                         ::testing::Values(Timeline{"DueThreeHoursAfterTheFirstSync",
                                                    {{0s, Step::Wait, S::InProgress, Period, 0},
                                                     {3h, Step::Wait, S::Collectable, 0, 0},
                                                     {0s, Step::Collect, S::InProgress, Period, 1},
                                                     {0s, Step::Collect, S::InProgress, Period, 1}}},
                                           Timeline{"CollectingLateRestartsFromTheCollection",
                                                    {{48h, Step::Collect, S::InProgress, Period, 1},
                                                     {2h, Step::Wait, S::InProgress, 3600, 1},
                                                     {1h, Step::Collect, S::InProgress, Period, 2}}},
                                           Timeline{"TheTutorialEndAndANewLifeStartAFreshPeriod",
                                                    {{2h, Step::TutorialEnd, S::InProgress, Period, 0},
                                                     {2h, Step::NewLife, S::InProgress, Period, 0},
                                                     {3h, Step::Collect, S::InProgress, Period, 1}}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TimedBonusTest, TheSpacePortAddsAStar) {
    for (const bool built : {false, true}) {
        ExtraGame game(true, true);
        // Set after the installers have run; the condition reads it when the reward is collected.
        game.SpacePort->Built = built;
        // The clock is available here, so loading an empty record starts the period at once and no
        // Sync() is needed.
        SaveSystem::testing::LoadInto(*game.Save, SaveSystem::Json::object());
        game.Advance(3h);
        game.Collect();
        // The bundle is recorded as two grants, with the tickets before the star.
        const std::vector<std::string> expected =
            built ? std::vector<std::string>{"tickets 5 ''", "stars 1 'SpecialBonus'"}
                  : std::vector<std::string>{"tickets 5 ''"};
        EXPECT_EQ(game.Grants(), expected) << built;
    }
}

// Covers the null query in the reward's condition, which must give the base reward and not fail.
TEST(TimedBonusTest, WithoutTheSpacePortBoundThereIsNoStar) {
    ExtraGame game;
    SaveSystem::testing::LoadInto(*game.Save, SaveSystem::Json::object());
    game.Advance(3h);
    game.Collect();
    EXPECT_EQ(game.Grants(), std::vector<std::string>{"tickets 5 ''"});
}

TEST(TimedBonusTest, TheCountSurvivesNewLivesAndMilestonesAreUSOnly) {
    for (const bool isUS : {true, false}) {
        ExtraGame game(true, false, isUS);
        SaveSystem::testing::LoadInto(*game.Save, SaveSystem::Json::object());
        for (int i = 0; i < 8; ++i) {
            // New lives come before the third and sixth collections, at i = 2 and 5. Each starts a
            // fresh period, so the three hours that follow still make the bonus due.
            if (i % 3 == 2) {
                game.Save->Restart(SaveSystem::RestartSettings{});
            }
            game.Advance(3h);
            game.Collect();
        }
        // An ASSERT, since front() and back() on an empty list would be undefined behaviour.
        ASSERT_EQ(game.Reporter->Events.size(), 8u);
        EXPECT_EQ(game.Reporter->Events.front(), "special_bonus time=1");
        // The eighth collection reports 8, which shows that the two new lives left the count
        // alone.
        EXPECT_EQ(game.Reporter->Events.back(), "special_bonus time=8");
        // The range starts at 2 with a count of 4: 5 - 2 = 3 is inside, 6 - 2 = 4 is not, and 1
        // lies below the start. Outside the US none are sent, though the ordinary event still is.
        const std::vector<std::string> milestones =
            isUS ? std::vector<std::string>{"special_bonus2", "special_bonus3", "special_bonus4",
                                            "special_bonus5"}
                 : std::vector<std::string>{};
        EXPECT_EQ(game.AppsFlyer->Events, milestones) << isUS;
    }
}

// Both stamps fall below the accepted range, and with no clock the fresh start can do no more than
// stop the timer.
TEST(TimedBonusTest, AnEmptyStampLoadedOfflineWaitsForTheSync) {
    for (const std::int64_t stamp : {std::int64_t{0}, std::int64_t{-7}}) {
        ExtraGame game(false);
        SaveSystem::testing::LoadInto(
            *game.Save,
            SaveSystem::Json{{"SpecialBonus", {{"StartTimeStamp", stamp}, {"CollectedBonusCount", 4}}}});
        EXPECT_EQ(game.Bonus().GetState(), TimedBonusState::NotAvailable);
        // Refused while the state is NotAvailable: nothing is granted, and the count is still 4 at
        // the end.
        game.Collect();
        EXPECT_TRUE(game.Grants().empty());
        // The five hours before the sync do not count, so a full period remains after it.
        game.Advance(5h);
        game.Sync();
        EXPECT_EQ(game.Bonus().GetState(), TimedBonusState::InProgress);
        EXPECT_EQ(game.RemainSeconds(), Period);
        EXPECT_EQ(game.Bonus().GetCounter(), 4u);
    }
}

TEST(TimedBonusTest, TheRecordResumesTheTimer) {
    ExtraGame game;
    SaveSystem::testing::LoadInto(*game.Save, SaveSystem::Json::object());
    game.Advance(3h);
    game.Collect();
    const SaveSystem::Json record = SaveSystem::testing::SaveOf(*game.Save);
    // The stamp is 1800000000 + 10800, the moment of the collection and not of the load. Comparing
    // the whole text also pins the key names and their order, on which existing saves depend.
    EXPECT_EQ(record.dump(), R"({"SpecialBonus":{"StartTimeStamp":1800010800,"CollectedBonusCount":1}})");

    // Offline at the load, so the stamp is resumed without a known clock, and the later Sync()
    // must leave that start alone.
    ExtraGame later(false);
    later.Advance(4h);
    SaveSystem::testing::LoadInto(*later.Save, record);
    later.Sync();
    // This game's clock also began at T, so four hours on it stands one hour past the saved start
    // at T + 3h, which leaves 3 - 1 = 2 hours.
    EXPECT_EQ(later.RemainSeconds(), 2 * 3600);
}

}  // namespace
}  // namespace TimedBonusSystem
