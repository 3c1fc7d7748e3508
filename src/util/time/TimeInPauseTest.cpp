/*
 * Checks TimeInPause through its controller, on fake server and device clocks that the tests move
 * by hand. Each test builds a PauseRun as one run of the application, drives it with pause, resume
 * or load calls, and reads the time away. Both clocks belong to the fixture, so a second PauseRun
 * sees the time that passed since the first.
 */
#include "util/time/TimeInPause.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "frame/save/testing/SaveTesting.h"
#include "platform/testing/FakeClocks.h"
#include "util/time/IServerTime.h"
#include "util/time/TimeInPauseController.h"
#include "util/time/cooldown/testing/FakeServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace ProjectUtils {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t Start = 1'709'294'400;  // 2024-03-01 12:00:00 UTC

using SaveSystem::testing::LoadInto;
using SaveSystem::testing::SaveOf;

// One run of the application: the server clock and the device clock go on between runs.
struct PauseRun {
    PauseRun(std::shared_ptr<testing::FakeServerTime> server,
             std::shared_ptr<platform::testing::FakeLocalClock> device)
        : TimeAway(std::make_shared<TimeInPause>(server, device)), Controller(TimeAway, server) {}

    // Declared before Controller, as members are initialised in this order and Controller is built
    // from it.
    std::shared_ptr<TimeInPause> TimeAway;
    TimeInPauseController Controller;
};

class TimeInPauseTest : public ::testing::Test {
protected:
    // Both clocks move together, so time after a resume cancels out in Get.
    void Advance(std::chrono::seconds seconds) {
        server->Advance(seconds);
        device->Advance(seconds.count());
    }

    std::shared_ptr<testing::FakeServerTime> server = std::make_shared<testing::FakeServerTime>(Start);
    // A fixed offset does no harm: Get subtracts server times from server times and device times
    // from device times.
    std::shared_ptr<platform::testing::FakeLocalClock> device =
        std::make_shared<platform::testing::FakeLocalClock>(Start + 42);  // the device is a little off
};

TEST_F(TimeInPauseTest, AColdStartCountsTheTimeSinceTheLastSave) {
    PauseRun first(server, device);
    const auto save = SaveOf(first.Controller);
    EXPECT_EQ(save, SaveSystem::Json::parse(R"({"PausedTime":1709294400})"));

    Advance(10min);
    PauseRun second(server, device);
    LoadInto(second.Controller, save);
    second.Controller.OnResumeSession(SessionStatus::ApplicationRestarted);
    EXPECT_EQ(second.TimeAway->Get(), 10min);
    // The server clock is now 15 minutes past the save and the device clock 5 past the resume: 15
    // - 5 = 10.
    Advance(5min);
    EXPECT_EQ(second.TimeAway->Get(), 10min) << "asked later in the session, still the pause's length";
}

TEST_F(TimeInPauseTest, APauseInTheSessionIsMeasuredOnServerTime) {
    PauseRun run(server, device);
    run.Controller.OnResumeSession(SessionStatus::ApplicationRestarted);
    EXPECT_EQ(run.TimeAway->Get(), 0s) << "nothing is known of a pause yet";
    run.Controller.OnPauseSession();
    Advance(3min);
    run.Controller.OnResumeSession(SessionStatus::SessionResumed);
    EXPECT_EQ(run.TimeAway->Get(), 3min);
    Advance(1h);
    EXPECT_EQ(run.TimeAway->Get(), 3min);
}

TEST_F(TimeInPauseTest, WithoutTheServerClockThereIsNoTimeAwayAndNothingIsSaved) {
    PauseRun run(server, device);
    server->SetAvailable(false);
    EXPECT_FALSE(run.TimeAway->IsAvailable());
    EXPECT_EQ(SaveOf(run.Controller), SaveSystem::Json::object());
    // With no server time to read, OnPause leaves the start unset, and the clock's return does not
    // fill it in.
    run.Controller.OnPauseSession();
    Advance(3min);
    server->SetAvailable(true);
    run.Controller.OnResumeSession(SessionStatus::SessionResumed);
    EXPECT_EQ(run.TimeAway->Get(), 0s) << "the pause began without a server time";
}

TEST_F(TimeInPauseTest, AMissingOrUnusableRecordClearsThePauseStart) {
    for (const char* save : {R"({})", R"({"PausedTime":0})", R"({"PausedTime":-5})", R"({"PausedTime":"x"})",
                             R"({"PausedTime":9000000000000000000})"}) {
        PauseRun run(server, device);
        // With a start 60 seconds back, a record that failed to clear it would show up as 60s
        // instead of 0s.
        run.TimeAway->Reset(ServerDateTime(std::chrono::seconds(Start - 60)));
        LoadInto(run.Controller, SaveSystem::Json::parse(save));
        run.Controller.OnResumeSession(SessionStatus::ApplicationRestarted);
        EXPECT_EQ(run.TimeAway->Get(), 0s) << save;
    }
}

TEST_F(TimeInPauseTest, TheDeviceClockMovedForwardNeverGivesANegativePause) {
    PauseRun run(server, device);
    run.Controller.OnPauseSession();
    Advance(1min);
    run.Controller.OnResumeSession(SessionStatus::SessionResumed);
    // One minute on the server less 24 hours on the device is negative, so Get returns zero.
    device->Advance(24 * 3600);
    EXPECT_EQ(run.TimeAway->Get(), 0s);
}

}  // namespace
}  // namespace ProjectUtils
