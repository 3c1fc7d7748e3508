/*
 * Checks the counting, saving and reporting of game time together. One fixture shares a single
 * GameTimeInfo between the save handler and the reporter, so a total loaded through the first
 * shows up in the second. A fake device clock is moved by hand in place of waiting.
 */
#include "util/time/GameTimeInfo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "frame/save/testing/SaveTesting.h"
#include "platform/testing/FakeClocks.h"
#include "util/time/GameTimeReporter.h"
#include "util/time/GameTimeSaveHandler.h"

namespace ProjectUtils {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t Start = 1'709'294'400;  // 2024-03-01 12:00:00 UTC

using SaveSystem::testing::LoadInto;
using SaveSystem::testing::SaveOf;

class GameTimeTest : public ::testing::Test {
protected:
    // Declaration order matters: info is built from device, and the two members below from info.
    std::shared_ptr<platform::testing::FakeLocalClock> device =
        std::make_shared<platform::testing::FakeLocalClock>(Start);
    std::shared_ptr<GameTimeInfo> info = std::make_shared<GameTimeInfo>(device);
    GameTimeSaveHandler saveHandler{info};
    GameTimeReporter reporter{info};
};

TEST_F(GameTimeTest, SessionsAddUpAndTheTimeBetweenThemDoesNot) {
    info->OnResumeSession(SessionStatus::ApplicationRestarted);
    device->Advance(100);
    info->OnPauseSession();
    // These 5000 s fall while no session start is set, so the total stays at 100 s.
    device->Advance(5000);
    EXPECT_EQ(info->GetTotalTimeInGame(), 100s);
    info->OnResumeSession(SessionStatus::SessionRestarted);
    device->Advance(20);
    EXPECT_EQ(info->GetTotalTimeInGame(), 120s) << "the running session counts";
    info->OnPauseSession();
    device->Advance(7);
    EXPECT_EQ(info->GetTotalTimeInGame(), 120s);
}

TEST_F(GameTimeTest, TheRecordHoldsWholeSecondsAndSurvivesANewLife) {
    info->Reset(3599500ms);
    // 3599.5 s is cut to 3599, not rounded; the live total keeps its half second.
    EXPECT_EQ(SaveOf(saveHandler), SaveSystem::Json::parse(R"({"TimeInGame":{"TotalTimeInSeconds":3599}})"));
    saveHandler.Restart(SaveSystem::RestartSettings{4, "Ann", "Model1", false, false, false, false});
    EXPECT_EQ(info->GetTotalTimeInGame(), 3599500ms);

    LoadInto(saveHandler, SaveSystem::Json::parse(R"({"TimeInGame":{"TotalTimeInSeconds":120}})"));
    EXPECT_EQ(info->GetTotalTimeInGame(), 120s);
    // A save without the record sets the total to zero rather than keeping the 120 s.
    LoadInto(saveHandler, SaveSystem::Json::object());
    EXPECT_EQ(info->GetTotalTimeInGame(), 0s);
}

TEST_F(GameTimeTest, ADamagedHugeCountStillLeavesRoomForTheSession) {
    // The count is 2^64 - 1; the cap in SetState leaves room to add 3600 s without overflow.
    LoadInto(saveHandler,
             SaveSystem::Json::parse(R"({"TimeInGame":{"TotalTimeInSeconds":18446744073709551615}})"));
    info->OnResumeSession(SessionStatus::ApplicationRestarted);
    device->Advance(3600);
    EXPECT_GT(info->GetTotalTimeInGame(), 0s);
}

TEST_F(GameTimeTest, TheDeviceClockSetBackNeverMakesTheTotalNegative) {
    info->Reset(10s);
    info->OnResumeSession(SessionStatus::ApplicationRestarted);
    // 10 s less 3600 s would be -3590 s, which is held to zero for readers and for the save.
    device->Advance(-3600);
    EXPECT_EQ(info->GetTotalTimeInGame(), 0s);
    EXPECT_EQ(SaveOf(saveHandler)["TimeInGame"]["TotalTimeInSeconds"], 0u);
}

TEST_F(GameTimeTest, ReportsWholeMinutesWhenTheyChange) {
    LoadInto(saveHandler, SaveSystem::Json::parse(R"({"TimeInGame":{"TotalTimeInSeconds":3599}})"));
    ASSERT_TRUE(reporter.WasChanged());
    Statistics::UserProps props;
    reporter.GetUserProps(props);
    // 3599 s is 59 minutes and 59 s, and the rest is dropped.
    EXPECT_EQ(props, (Statistics::UserProps{{"total_time_spend", std::uint64_t{59}}}));
    reporter.MarkAsReported();
    EXPECT_FALSE(reporter.WasChanged());

    info->OnResumeSession(SessionStatus::SessionResumed);
    device->Advance(1);
    EXPECT_TRUE(reporter.WasChanged()) << "3600 s is a new whole minute";
    // Reset takes the present minute as already reported.
    reporter.Reset();
    EXPECT_FALSE(reporter.WasChanged());
}

}  // namespace
}  // namespace ProjectUtils
