/*
 * Checks how the first launch is fixed, how days are counted from it and how the day is reported.
 * The save handler feeds a shared RetentionInfo and the reporter reads it, while a fake server
 * clock is moved or made unavailable. The tests call OnLoaded and OnSynced by hand after a load to
 * play out the start-up events.
 */
#include "util/time/RetentionInfo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "frame/save/testing/SaveTesting.h"
#include "util/time/RetentionReporter.h"
#include "util/time/RetentionSaveHandler.h"
#include "util/time/cooldown/testing/FakeServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace ProjectUtils {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t Start = 1'709'294'400;  // 2024-03-01 12:00:00 UTC

using SaveSystem::testing::LoadInto;
using SaveSystem::testing::SaveOf;

class RetentionTest : public ::testing::Test {
protected:
    // Declaration order matters: the members below are built from server and info.
    std::shared_ptr<testing::FakeServerTime> server = std::make_shared<testing::FakeServerTime>(Start);
    std::shared_ptr<RetentionInfo> info = std::make_shared<RetentionInfo>(server);
    RetentionSaveHandler saveHandler{info, server};
    RetentionReporter reporter{info};
};

TEST_F(RetentionTest, AFirstLaunchWithoutTheServerClockWaitsForTheFirstSync) {
    server->SetAvailable(false);
    // With neither a record nor a clock there is no source for the first launch, so the save stays
    // empty.
    LoadInto(saveHandler, SaveSystem::Json::object());
    saveHandler.OnLoaded();
    EXPECT_EQ(SaveOf(saveHandler), SaveSystem::Json::object());
    EXPECT_EQ(info->GetRetentionDay(), 0u);
    EXPECT_FALSE(reporter.WasChanged()) << "no day is known yet";
    Statistics::UserProps props;
    reporter.GetUserProps(props);
    EXPECT_TRUE(props.empty());

    server->SetAvailable(true);
    // The time passed in is what gets stored: 1709294400 + 30 gives the 1709294430 expected below.
    saveHandler.OnSynced(Start + 30);
    EXPECT_EQ(SaveOf(saveHandler),
              SaveSystem::Json::parse(R"({"FirstLaunchInfo":{"TimeStamp":1709294430}})"));
    EXPECT_EQ(info->GetRetentionDay(), 1u);
    EXPECT_TRUE(reporter.WasChanged());
    reporter.GetUserProps(props);
    EXPECT_EQ(props, (Statistics::UserProps{{"total_days", std::uint32_t{1}}}));
}

TEST_F(RetentionTest, TheRetentionDayFollowsUtcCalendarDays) {
    struct Case {
        const char* Name;
        std::int64_t FirstLaunch;
        std::int64_t Now;
        std::uint32_t Expected;
    };
    // One minute before UTC midnight, so 30 s later is still day 1 while 120 s later is day 2.
    const std::int64_t lateEvening = 1'709'337'540;  // 2024-03-01 23:59:00 UTC
    // A week later gives 7 + 1 = 8, and -10 and -5 both lie on day -1, which gives 1.
    const Case cases[] = {
        {"the same day", lateEvening, lateEvening + 30, 1},
        {"two minutes later, past midnight", lateEvening, lateEvening + 120, 2},
        {"a week later", Start, Start + 7 * 86400, 8},
        {"the server date before the first launch's", Start, Start - 86400, 0},
        {"before 1970", -10, -5, 1},
    };
    for (const Case& c : cases) {
        info->Reset(c.FirstLaunch);
        server->SetUnixSeconds(c.Now);
        EXPECT_EQ(info->GetRetentionDay(), c.Expected) << c.Name;
    }
}

TEST_F(RetentionTest, TheFirstLaunchIsSetOnceFromTheSaveOrTheLoad) {
    LoadInto(saveHandler, SaveSystem::Json::parse(R"({"FirstLaunchInfo":{"TimeStamp":1709000000}})"));
    saveHandler.OnLoaded();
    // The record has already set the first launch, so neither this nor the calls after it may
    // replace 1709000000.
    saveHandler.OnSynced(Start);
    saveHandler.Restart(SaveSystem::RestartSettings{});
    saveHandler.OnRestarted();
    saveHandler.OnOutOfSync();
    EXPECT_EQ(SaveOf(saveHandler)["FirstLaunchInfo"]["TimeStamp"], 1709000000);

    // A second info and handler start with no first launch, untouched by the record loaded above.
    auto otherInfo = std::make_shared<RetentionInfo>(server);
    RetentionSaveHandler fresh(otherInfo, server);
    LoadInto(fresh, SaveSystem::Json::object());
    fresh.OnLoaded();
    // OnLoaded has already taken Start from the clock, so this later time is ignored.
    fresh.OnSynced(Start + 999);
    EXPECT_EQ(SaveOf(fresh)["FirstLaunchInfo"]["TimeStamp"], Start)
        << "set after the load, from the server clock";
}

TEST_F(RetentionTest, TheReporterKeepsItsLastDayWhileTheClockIsAway) {
    info->Reset(Start);
    // No day has been reported yet, so day 1 counts as a change.
    EXPECT_TRUE(reporter.WasChanged());
    reporter.MarkAsReported();
    EXPECT_FALSE(reporter.WasChanged());

    server->SetAvailable(false);
    // RetentionInfo falls to 0 while the clock is away, but the reporter skips its refresh and
    // keeps day 1.
    server->Advance(std::chrono::hours(48));
    EXPECT_EQ(info->GetRetentionDay(), 0u);
    EXPECT_FALSE(reporter.WasChanged());
    Statistics::UserProps props;
    reporter.GetUserProps(props);
    EXPECT_EQ(props, (Statistics::UserProps{{"total_days", std::uint32_t{1}}}));

    server->SetAvailable(true);
    // Two UTC days have passed, so the day is now 3 and differs from the reported 1.
    EXPECT_TRUE(reporter.WasChanged());
    reporter.GetUserProps(props);
    EXPECT_EQ(props, (Statistics::UserProps{{"total_days", std::uint32_t{3}}}));
}

}  // namespace
}  // namespace ProjectUtils
