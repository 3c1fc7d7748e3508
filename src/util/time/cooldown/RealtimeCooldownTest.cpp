/*
 * Drives RealtimeCooldown and CooldownUpdater on a fake server clock, with an engine whose ticks
 * the tests step by hand. The fixture writes the three notices as lines of a journal; a test
 * starts a countdown, moves time with Seconds and compares what Take returns. The journal keeps
 * the order in which notices were raised, and Take empties it, so a comparison covers only what
 * came since the last one. The updater tests need no engine and check plain results at a fixed
 * moment.
 */
#include "util/time/cooldown/CooldownInfo.h"
#include "util/time/cooldown/CooldownReduceInfo.h"
#include "util/time/cooldown/CooldownUpdater.h"
#include "util/time/cooldown/IServerTime.h"
#include "util/time/cooldown/RealtimeCooldown.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "platform/testing/LogCapture.h"
#include "util/time/cooldown/Notice.h"
#include "util/time/cooldown/testing/FakeServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace ServerCooldown {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

// 2024-03-01 12:00:00
const DateTime Noon = DateTime(std::chrono::seconds(1'709'294'400));

class RealtimeCooldownTest : public ::testing::Test {
protected:
    RealtimeCooldownTest() {
        engine.GetScenes().Register("Game", [](engine::Scene&) {});
        engine.GetScenes().Load("Game");
        worker = ProjectUtils::Worker::Create(engine);
        cooldown = std::make_unique<RealtimeCooldown>(server, worker);
        Subscribe(*cooldown);
    }

    void Subscribe(RealtimeCooldown& target) {
        target.OnTick().Add([this](TimeSpan left, double fill) {
            char text[64];
            // The time left is cut to whole seconds and the fill rounded to two places, so 1/3
            // reads 0.33.
            std::snprintf(
                text, sizeof text, "tick %llds %.2f",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(left).count()), fill);
            journal.push_back(text);
        });
        target.OnDisconnected().Add([this] { journal.push_back("disconnected"); });
        target.OnComplete().Add([this] { journal.push_back("complete"); });
    }

    // One second of real time on both clocks.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the engine, so the poll that wakes in this tick reads the new
            // second.
            server->Advance(1s);
            engine.Tick(1.0f);
        }
    }

    Lines Take() { return std::exchange(journal, {}); }

    platform::testing::LogCapture log;
    Lines journal;
    std::shared_ptr<testing::FakeServerTime> server = std::make_shared<testing::FakeServerTime>(Noon);
    engine::Engine engine;
    std::shared_ptr<ProjectUtils::Worker> worker;
    std::unique_ptr<RealtimeCooldown> cooldown;
};

TEST_F(RealtimeCooldownTest, TicksOnceASecondAndCompletesOnce) {
    // Ends at Noon + 5s: 5 seconds are left, and 5 of 10 done gives 0.50.
    cooldown->Start({Noon - 5s, 10s, 0.0});
    EXPECT_EQ(Take(), (Lines{"tick 5s 0.50"})) << "the first tick comes inside Start";
    EXPECT_TRUE(cooldown->IsTimerRunning());
    EXPECT_EQ(cooldown->TimeLeft(), 5s);
    Seconds(5);
    EXPECT_EQ(Take(),
              (Lines{"tick 4s 0.60", "tick 3s 0.70", "tick 2s 0.80", "tick 1s 0.90", "tick 0s 1.00"}));
    Seconds(1);
    EXPECT_EQ(Take(), (Lines{"complete"}));
    Seconds(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(cooldown->IsTimerRunning());
    EXPECT_EQ(cooldown->TimeLeft(), 0s);
}

TEST_F(RealtimeCooldownTest, ACountdownAlreadyOverCompletesAtTheFirstReadingWithoutATick) {
    cooldown->Start({Noon - 10s, 5s, 0.0});
    EXPECT_EQ(Take(), (Lines{"complete"}));
    EXPECT_FALSE(cooldown->IsTimerRunning());
}

TEST_F(RealtimeCooldownTest, WithoutTheServerClockItReportsEverySecondAndNeverCompletes) {
    server->SetAvailable(false);
    cooldown->Start({Noon, 2s, 0.0});
    EXPECT_EQ(Take(), (Lines{"disconnected"}));
    Seconds(5);
    EXPECT_EQ(Take(), (Lines(5, "disconnected")));
    EXPECT_TRUE(cooldown->IsTimerRunning());

    server->SetAvailable(true);
    server->Set(Noon + 1s);
    engine.Tick(1.0f);
    EXPECT_EQ(Take(), (Lines{"tick 1s 0.50"})) << "the first tick comes at the first poll with the clock";

    server->SetAvailable(false);
    // The clock is now well past the end, but without a reading the countdown cannot know it is
    // over.
    server->Advance(10s);
    engine.Tick(1.0f);
    EXPECT_EQ(Take(), (Lines{"disconnected"}));
    EXPECT_EQ(cooldown->TimeLeft(), 1s) << "the last time left is kept";
}

TEST_F(RealtimeCooldownTest, AReductionBeyondTheTimeLeftCompletesAtOnceAndOnlyOnce) {
    cooldown->Start({Noon, 60s, 0.0});
    Take();
    // 60 - 90 is below zero and is held at zero, so the completion is raised inside ReduceTime.
    cooldown->ReduceTime(90s);
    EXPECT_EQ(Take(), (Lines{"complete"}));
    EXPECT_EQ(cooldown->TimeLeft(), 0s);
    Seconds(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(RealtimeCooldownTest, AReductionShortensTheTimeLeftButNotTheFill) {
    cooldown->Start({Noon, 10s, 0.0});
    Take();
    cooldown->ReduceTime(4s);
    EXPECT_EQ(cooldown->TimeLeft(), 6s);
    // 10 less 1 passed less 4 taken off leaves 5, while the fill is 1 of the full 10 seconds.
    Seconds(1);
    EXPECT_EQ(Take(), (Lines{"tick 5s 0.10"}));
}

TEST_F(RealtimeCooldownTest, AReductionWithoutTheClockWaitsForTheNextPoll) {
    cooldown->Start({Noon, 10s, 0.0});
    Take();
    server->SetAvailable(false);
    // Only remembered while the clock is out. The next poll finds 10 - 1 - 20 below zero and ticks
    // at 0s; the completion follows a poll later instead of at once.
    cooldown->ReduceTime(20s);
    EXPECT_TRUE(Take().empty());
    server->SetAvailable(true);
    Seconds(1);
    EXPECT_EQ(Take(), (Lines{"tick 0s 0.10"}));
    Seconds(1);
    EXPECT_EQ(Take(), (Lines{"complete"}));
}

TEST_F(RealtimeCooldownTest, ReduceTimeOnAStoppedCountdownChangesNothing) {
    // Dropped, not stored up: the start below shows the full 10 seconds.
    cooldown->ReduceTime(5s);
    EXPECT_TRUE(Take().empty());
    cooldown->Start({Noon, 10s, 0.0});
    EXPECT_EQ(Take(), (Lines{"tick 10s 0.00"})) << "a start begins without reduction";
}

TEST_F(RealtimeCooldownTest, StopRaisesNothingMore) {
    cooldown->Start({Noon, 10s, 0.0});
    Take();
    cooldown->Stop();
    EXPECT_EQ(cooldown->TimeLeft(), 0s);
    // Runs past the 10 second end, where a loop still alive would have completed.
    Seconds(15);
    EXPECT_TRUE(Take().empty());

    server->SetAvailable(false);
    // Here Poll is still waiting for its first reading, in a separate loop with its own check of
    // the run.
    cooldown->Start({Noon, 10s, 0.0});
    EXPECT_EQ(Take(), (Lines{"disconnected"}));
    cooldown->Stop();
    server->SetAvailable(true);
    Seconds(15);
    EXPECT_TRUE(Take().empty()) << "also when stopped before the first reading";
}

TEST_F(RealtimeCooldownTest, ASecondStartIsRefusedWhileRunning) {
    cooldown->Start({Noon, 10s, 0.0});
    Take();
    // Refused before the state is touched; had it taken over, the last tick would read 99s 0.01.
    cooldown->Start({Noon, 100s, 0.0});
    EXPECT_TRUE(log.Contains("Cooldown timer already started!"));
    EXPECT_EQ(cooldown->TimeLeft(), 10s);
    Seconds(1);
    EXPECT_EQ(Take(), (Lines{"tick 9s 0.10"}));
}

TEST_F(RealtimeCooldownTest, StartingAgainFromTheCompletionRunsOnlyTheNewCountdown) {
    // One instance serves every grade of the rocket, started again when the previous finishes.
    int grades = 0;
    // Added after the journal's own handler, so "complete" is written before this one starts the
    // next countdown, whose first tick comes inside Start.
    cooldown->OnComplete().Add([&] {
        if (++grades == 1) {
            cooldown->Start({server->GetCurrentDateTime(), 3s, 0.0});
        }
    });
    cooldown->Start({Noon, 30s, 0.0});
    Take();
    // Completes inside ReduceTime with the first loop still waiting; if that loop went on, the
    // ticks below would come twice.
    cooldown->ReduceTime(30s);
    EXPECT_EQ(Take(), (Lines{"complete", "tick 3s 0.00"}));
    Seconds(4);
    EXPECT_EQ(Take(), (Lines{"tick 2s 0.33", "tick 1s 0.67", "tick 0s 1.00", "complete"}));
    Seconds(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(RealtimeCooldownTest, AFailingHandlerEndsTheCountdownWhichCanBeStartedAgain) {
    // Lets the ticks at 6 and 5 seconds through and throws at 4, two seconds after the start.
    const auto id = cooldown->OnTick().Add([](TimeSpan left, double) {
        if (left < 5s) {
            throw std::runtime_error("owner failed");
        }
    });
    cooldown->Start({Noon, 6s, 0.0});
    Seconds(2);
    EXPECT_TRUE(log.Contains("owner failed"));
    Take();
    Seconds(10);
    EXPECT_TRUE(Take().empty()) << "no notice after the failure";
    EXPECT_FALSE(cooldown->IsTimerRunning());

    cooldown->OnTick().Remove(id);
    // The failure cleared IsTimerRunning, or this start would be refused.
    cooldown->Start({server->GetCurrentDateTime(), 1s, 0.0});
    Seconds(2);
    EXPECT_EQ(Take(), (Lines{"tick 1s 0.00", "tick 0s 1.00", "complete"}));
}

TEST_F(RealtimeCooldownTest, ACountdownDestroyedWhileRunningRaisesNothing) {
    cooldown->Start({Noon, 10s, 0.0});
    Take();
    // The waiting poll still shares the state, so it can wake after this and find its run ended.
    cooldown.reset();
    Seconds(12);
    EXPECT_TRUE(journal.empty());
}

TEST_F(RealtimeCooldownTest, HandlersMayUnsubscribeThemselves) {
    RealtimeCooldown other(server, worker);
    int ticks = 0;
    // Declared ahead of the handler, which captures it by reference: Add returns the id only once
    // the handler exists.
    Notice<TimeSpan, double>::HandlerId id = 0;
    id = other.OnTick().Add([&](TimeSpan, double) {
        ++ticks;
        other.OnTick().Remove(id);
    });
    other.Start({Noon, 5s, 0.0});
    Seconds(3);
    EXPECT_EQ(ticks, 1);
    other.Stop();
}

TEST(CooldownUpdaterTest, RebuildsASavedCountdownForNow) {
    struct Case {
        const char* Name;
        CooldownInfo Info;
        CooldownReduceInfo Reduce;
        TimeSpan ExpectedCooldown;
        double ExpectedFill;
    };
    // Reduced once: the end is Noon + 8s and the reduced end Noon + 5s, still ahead, so 10 - 3 =
    // 7, and the fill stays 2 of 10. Where the end is 20 seconds back, the fill runs on to 30 / 10
    // = 3.0.
    const Case cases[] = {
        {"running, no reduction", {Noon - 2s, 10s, 0.0}, {0s, 0}, 10s, 0.2},
        {"running, reduced once", {Noon - 2s, 10s, 0.0}, {3s, 1}, 7s, 0.2},
        {"running, reduced twice", {Noon - 2s, 10s, 0.0}, {3s, 2}, 4s, 0.2},
        {"the reduced end has passed", {Noon - 8s, 10s, 0.0}, {3s, 1}, 0s, 0.8},
        {"the end has passed", {Noon - 30s, 10s, 0.0}, {0s, 1}, 0s, 3.0},
        {"unset start: now, less the reduction", {DateTime{}, 10s, 0.7}, {4s, 1}, 6s, 0.0},
    };
    auto server = std::make_shared<testing::FakeServerTime>(Noon);
    CooldownUpdater updater(server);
    for (const Case& c : cases) {
        const CooldownInfo updated = updater.GetUpdatedCooldown(c.Info, c.Reduce);
        EXPECT_EQ(updated.StartTime, c.Info.StartTime == DateTime{} ? Noon : c.Info.StartTime) << c.Name;
        EXPECT_EQ(updated.Cooldown, c.ExpectedCooldown) << c.Name;
        EXPECT_DOUBLE_EQ(updated.Fill, c.ExpectedFill) << c.Name;
    }
}

TEST(CooldownUpdaterTest, AnEmptyCountdownHasNoFillRatherThanADivisionByZero) {
    auto server = std::make_shared<testing::FakeServerTime>(Noon);
    // Start and end fall together, so the span is zero and FillAt returns before it divides.
    const CooldownInfo updated = CooldownUpdater(server).GetUpdatedCooldown({Noon + 5s, 0s, 0.0}, {0s, 0});
    EXPECT_EQ(updated.Cooldown, 0s);
    EXPECT_EQ(updated.Fill, 0.0);
}

}  // namespace
}  // namespace ServerCooldown
