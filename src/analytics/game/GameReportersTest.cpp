/*
 * Checks which game happenings become analytics events, and with which exact names and parameters.
 * Recorders take the place of the real reporters and keep what they receive, so a test drives a
 * handler or processor directly and then reads the recorded list. GameReportersTest shares one
 * recorder, inventory and life time between the reporters it builds, while the job handler, quit
 * and balance tests create their own. Several tests also make calls that must stay silent, so the
 * expected event counts matter as much as the contents.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/GameStatisticsInstaller.h"
#include "analytics/game/AdjustReporterJobHandler.h"
#include "analytics/game/AppsFlyerBestBalanceReporter.h"
#include "analytics/game/AppsFlyerReporterJobHandler.h"
#include "analytics/game/FirebaseReporterJobHandler.h"
#include "analytics/game/FirstDayAppsFlyerReporterJobHandler.h"
#include "analytics/game/GameOverReporter.h"
#include "analytics/game/JobUserPropertyReporter.h"
#include "analytics/game/StatisticsGameComponent.h"
#include "analytics/game/StatisticsGameOverHandler.h"
#include "analytics/game/StatisticsItemsProcessor.h"
#include "analytics/testing/NamedReporter.h"
#include "analytics/testing/StandInRecord.h"
#include "core/best/BestJobItemsProcessor.h"
#include "core/loop/Calendar.h"
#include "core/quit/QuitJobReporter.h"
#include "currencies/tickets/testing/RecordingReporter.h"
#include "platform/Settings.h"
#include "platform/analytics/AttributionStandIn.h"
#include "platform/testing/FakeEnvironment.h"

namespace Statistics {
namespace {

using Tickets::Testing::RecordingReporter;
using Event = RecordingReporter::Event;

// The smallest inventory item a test can take as a job: the name varies, the level is fixed at 1.
class Job final : public GameCore::IInventoryItem {
public:
    explicit Job(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }
    std::uint32_t Level() const override { return 1; }

private:
    std::string m_Name;
    // A member rather than a literal in Category(), because that method returns a reference that
    // has to outlive the call.
    std::string m_Category = "Job";
};

class AttributionRecorder final : public IAppsFlyerReporter {
public:
    void LogEvent(std::string_view eventName, const Parameters& parameters) override {
        // The name arrives as a view, so it is copied into a string that stays valid after the
        // caller's buffer is gone.
        Events.emplace_back(std::string(eventName), parameters);
    }
    std::vector<std::pair<std::string, Parameters>> Events;
};

// Members are initialised in the order they are declared, so GameOver has to stay below Reporter,
// Inventory and LifeTime, which its initialiser reads.
class GameReportersTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingReporter> Reporter = std::make_shared<RecordingReporter>();
    std::shared_ptr<GameCore::Inventory> Inventory = std::make_shared<GameCore::Inventory>();
    std::shared_ptr<GameCore::LifeTime> LifeTime = std::make_shared<GameCore::LifeTime>();
    std::shared_ptr<GameCore::WelfareGroup> Welfare = std::make_shared<GameCore::WelfareGroup>();
    std::shared_ptr<GameOverReporter> GameOver =
        std::make_shared<GameOverReporter>(Inventory, LifeTime, std::shared_ptr<IReporter>(Reporter));
};

// One row of the cause table: the state of the life at its end and the reason expected for it.
// LifeOver decides whether the test grants more years.
struct ReasonCase {
    const char* Name;
    bool LifeOver;
    double Health;
    double Happiness;
    const char* Reason;
};

class GameOverReasonTest : public GameReportersTest, public ::testing::WithParamInterface<ReasonCase> {};

// Runs the real handler and GameOverReporter together, so both the choice of the cause and the
// final parameters are checked. The inventory stays empty, which gives the job "None".
TEST_P(GameOverReasonTest, NamesTheFirstCauseInItsOrder) {
    const ReasonCase& c = GetParam();
    LifeTime->NextYear(70);
    // At 70 with no years added the life counts as over. The other cases get 10 more years, so the
    // age check fails and the welfare values decide.
    if (!c.LifeOver) {
        LifeTime->AddYearsLeft(10);
    }
    Welfare->Health()->Set(c.Health);
    Welfare->Happiness()->Set(c.Happiness);
    StatisticsGameOverHandler(Welfare, LifeTime, GameOver).OnGameOver();
    // An assertion that stops the test, since the lines below index the first event.
    ASSERT_EQ(Reporter->Events.size(), 1u);
    EXPECT_EQ(Reporter->Events[0].Name, "character_game_over");
    EXPECT_EQ(Reporter->Events[0].Values, (IReporter::Parameters{{"reason", std::string(c.Reason)},
                                                                 {"age", std::uint32_t{70}},
                                                                 {"job", std::string("None")}}));
}

// The first two rows have both values at 0, so they pin the order: with life over the answer is
// "Age", otherwise "Health" is found before "Happiness". The third row needs health at 50 to get
// as far as happiness.
INSTANTIATE_TEST_SUITE_P(Cases, GameOverReasonTest,
                         ::testing::Values(ReasonCase{"OldAgeWinsOverEmptyHealth", true, 0, 0, "Age"},
                                           ReasonCase{"EmptyHealth", false, 0, 0, "Health"},
                                           ReasonCase{"EmptyHappiness", false, 50, 0, "Happiness"},
                                           ReasonCase{"NoneOfThem", false, 50, 50, "Non"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Two jobs are added and the later one must be named, so the order of the AddItem calls is what
// this test depends on.
TEST_F(GameReportersTest, TheGameOverNamesTheLastJobHeld) {
    Inventory->AddItem(std::make_shared<Job>("Job1.1"));
    Inventory->AddItem(std::make_shared<Job>("AdditionalJob1.2"));
    GameOver->ReportGameOver(GameOverReporter::Reasons::Restart);
    EXPECT_EQ(std::get<std::string>(Reporter->Events[0].Values.At("job")), "AdditionalJob1.2");
    EXPECT_EQ(std::get<std::string>(Reporter->Events[0].Values.At("reason")), "Restart");
}

// Two consecutive days are played and one event is expected: the first day begins a year, the
// second does not. The age of 18 set beforehand is the one that must be sent.
TEST_F(GameReportersTest, ANewYearOfAgeIsReportedOnItsFirstDayOnly) {
    StatisticsGameComponent component(std::shared_ptr<IReporter>(Reporter), LifeTime);
    GameCore::Calendar calendar;
    LifeTime->NextYear(18);
    component.NextDay(calendar);  // the start date is its own anniversary
    calendar.NextDay();
    component.NextDay(calendar);
    ASSERT_EQ(Reporter->Events.size(), 1u);
    EXPECT_EQ(Reporter->Events[0], (Event{"character_new_age", {{"age", std::uint32_t{18}}}}));
}

// Two processors handle the same item: one logs an event, the other sets a user property, and the
// recorder keeps these in separate lists.
TEST_F(GameReportersTest, AJobTakenSendsItsEventThenTheJobProperty) {
    StatisticsItemsProcessor events(std::shared_ptr<IReporter>(Reporter), "Job", "character_new_job", "job");
    JobUserPropertyReporter property{std::shared_ptr<IReporter>(Reporter)};
    const auto job = std::make_shared<Job>("Job1.2");
    events.Activate(job);
    property.Activate(job);
    // Giving a job up or restoring it is not taking it, so these two calls must leave the event
    // count at 1.
    events.Deactivate(job);
    events.Restore(job);
    ASSERT_EQ(Reporter->Events.size(), 1u);
    EXPECT_EQ(Reporter->Events[0], (Event{"character_new_job", {{"job", std::string("Job1.2")}}}));
    EXPECT_EQ(Reporter->Props, (std::vector<UserProps>{{{"job", std::string("Job1.2")}}}));
    EXPECT_EQ(property.Category(), "Job");
}

// A job name and the attribution events expected after all three job callbacks have run for it.
struct MilestoneCase {
    const char* Name;
    const char* Job;
    std::uint32_t RetentionDay;
    std::vector<std::string> Attribution;
};

class JobMilestoneTest : public ::testing::TestWithParam<MilestoneCase> {};

// The handler gets the same job through three callbacks, yet at most one event is expected, so a
// handler that reported from two of them would fail. "Job4.5" gives "get_Job4.5" once, while
// "Job4.4" gives nothing.
TEST_P(JobMilestoneTest, OnlyListedJobsOfAllLivesAreMilestones) {
    const MilestoneCase& c = GetParam();
    auto recorder = std::make_shared<AttributionRecorder>();
    AppsFlyerReporterJobHandler listed{std::shared_ptr<IAppsFlyerReporter>(recorder)};
    listed.OnNewJob(c.Job);
    listed.OnNewBestJobInGame(c.Job);
    listed.OnNewBestJobInAllGames(c.Job);
    std::vector<std::string> names;
    for (const auto& [name, parameters] : recorder->Events) {
        EXPECT_TRUE(parameters.empty());
        names.push_back(name);
    }
    EXPECT_EQ(names, c.Attribution);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JobMilestoneTest,
    ::testing::Values(MilestoneCase{"ListedJob", "Job4.5", 3, {"get_Job4.5"}},
                      MilestoneCase{"AdditionalJob", "AdditionalJob1.4", 3, {"get_AdditionalJob1.4"}},
                      MilestoneCase{"UnlistedJob", "Job4.4", 3, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The dot of the job name becomes an underscore here, so "Job5.5" is sent as "get_Job5_5", unlike
// the attribution events, which keep the dot.
TEST(JobHandlersTest, TheMobileAnalyticsMilestoneUsesItsNamingRule) {
    auto log = std::make_shared<Testing::NamedReporter::Log>();
    auto firebase = std::make_shared<Testing::NamedReporter>("Firebase", 0, NetworkList{"Firebase"}, log);
    auto events = std::make_shared<EventsReporter>(std::vector<std::shared_ptr<IEventsReporter>>{firebase},
                                                   NetworksFilter::Except({"AppsFlyer"}));
    FirebaseReporterJobHandler handler(events);
    // Neither call may send: the first has a milestone job but the wrong callback, the second the
    // right callback but another job.
    handler.OnNewJob("Job5.5");
    handler.OnNewBestJobInAllGames("Job5.4");
    EXPECT_TRUE(log->empty());
    handler.OnNewBestJobInAllGames("Job5.5");
    EXPECT_EQ(firebase->LastEvent, "get_Job5_5");
    EXPECT_EQ(firebase->LastNetworks, NetworkList{"Firebase"});
    // The event is sent without parameters, which the named reporter records as a null pointer.
    EXPECT_EQ(firebase->LastParameters, nullptr);
}

TEST(JobHandlersTest, TheAttributionJobEventsGoOutOnlyOnceTheServiceStartedAndHaveTheirToken) {
    Testing::StandInRecord record;
    const platform::Settings settings(record.Folder.Path() / "none.json",
                                      std::make_shared<platform::testing::FakeEnvironment>());
    auto service = std::make_shared<AdjustService>(
        std::make_shared<platform::AttributionStandIn>(record.Record, settings), "apptoken0001");
    AdjustReporterJobHandler handler(service, {{"Job1.3", "job013"}});
    handler.OnNewJob("Job1.3");
    service->Init([](ProjectUtils::IService&) {});
    // Drops the lines written so far, start-up included, so the count below covers just the three
    // calls that follow.
    record.Clear();
    handler.OnNewJob("Job1.4");  // listed, but no token set
    handler.OnNewJob("Job1.3");
    // Must add no line: the token belongs to taking the job, and that was already tracked by the
    // call before.
    handler.OnNewBestJobInAllGames("Job1.3");
    const auto lines = record.Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The record masks the token down to its last four characters: "job013" shows as "*****b013".
    EXPECT_EQ(lines[0]["token"], "*****b013");
}

// A null retention source counts as not being the first day, so the handler stays silent instead
// of failing.
TEST(JobHandlersTest, TheFirstDayMilestoneNeedsRetentionDayOne) {
    auto recorder = std::make_shared<AttributionRecorder>();
    FirstDayAppsFlyerReporterJobHandler noRetention{std::shared_ptr<IAppsFlyerReporter>(recorder), nullptr};
    noRetention.OnNewBestJobInAllGames("Job2.4");
    EXPECT_TRUE(recorder->Events.empty());
}

// The leading tab is part of the expected parameter key; trimming it would change what is sent and
// fail the comparison.
TEST(QuitJobTest, TheQuitEventsKeyIsATabAndJob) {
    auto recorder = std::make_shared<AttributionRecorder>();
    GameCore::QuitJobReporter reporter{std::shared_ptr<IAppsFlyerReporter>(recorder)};
    reporter.OnQuit("Job1.1");
    ASSERT_EQ(recorder->Events.size(), 1u);
    EXPECT_EQ(recorder->Events[0].first, "quit_job");
    ASSERT_EQ(recorder->Events[0].second.size(), 1u);
    EXPECT_EQ(recorder->Events[0].second[0].first, "\tjob");
}

// Setting the balance reports nothing by itself; the check happens at a pause. 49999 is below the
// mark and 50000 reaches it, so the boundary value itself counts. The second pause at 50000 must
// not repeat the event.
TEST(BestBalanceReporterTest, ReportsOnceAtAPauseAndNotAgainAfterALoadPastTheMark) {
    auto recorder = std::make_shared<AttributionRecorder>();
    auto info = std::make_shared<GameCore::BestBalanceInfo>(std::make_shared<GameCore::Balance>());
    AppsFlyerBestBalanceReporter reporter(std::shared_ptr<IAppsFlyerReporter>(recorder), info);
    reporter.OnLoaded();
    info->SetBestBalanceInAllGames(ProjectUtils::BigNumber(49999));
    reporter.OnPauseSession();
    EXPECT_TRUE(recorder->Events.empty());
    info->SetBestBalanceInAllGames(ProjectUtils::BigNumber(50000));
    reporter.OnPauseSession();
    reporter.OnPauseSession();
    ASSERT_EQ(recorder->Events.size(), 1u);
    EXPECT_EQ(recorder->Events[0].first, "balance_over50000");

    // A new reporter over the same balance info plays the next start. OnLoaded finds 50000 already
    // reached, so the following pause adds nothing and the shared recorder stays at one event.
    AppsFlyerBestBalanceReporter nextRun(std::shared_ptr<IAppsFlyerReporter>(recorder), info);
    nextRun.OnLoaded();
    nextRun.OnPauseSession();
    EXPECT_EQ(recorder->Events.size(), 1u);
}

}  // namespace
}  // namespace Statistics
