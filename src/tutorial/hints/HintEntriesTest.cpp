/*
 * Checks waits and readiness of the hint parts against time that the tests move by hand, so
 * nothing here sleeps. The cooldown reads a local number through a lambda, the tutorial hint
 * depends on a fake clock through its timer, and the other launch infos are asked directly. Within
 * a test the steps build on each other: elapsed time and passed stages carry over from one
 * expectation to the next.
 */
#include "tutorial/hints/HintEntries.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/testing/FakeClocks.h"
#include "tutorial/hints/TutorialHints.h"

namespace Tutorial {
namespace {

TEST(JobRequirementsHintCooldownTest, EachEventRestartsTheWaitWithItsOwnLength) {
    double now = 1000.0;
    JobRequirementsHintCooldown::Durations durations;
    for (const auto& [type, seconds] : HintsTiming::GetJobRequirementsHintCooldownDurations()) {
        durations[type] = seconds;
    }
    JobRequirementsHintCooldown cooldown([&now] { return now; }, durations);
    EXPECT_FALSE(cooldown.IsActive()) << "nothing to wait for before the first event";

    struct Case {
        CooldownType Type;
        double Seconds;
    };
    // Time is not rewound between cases, so Reset has to measure from the current moment. The
    // first case starts at 1000 with 30 seconds, has 1 left at 1029 and none at 1034; the second
    // starts at 1034 with 10 seconds and has 1 left at 1043.
    for (const Case& c : {Case{CooldownType::OnNextJob, 30.0}, Case{CooldownType::OnNextRequirement, 10.0},
                          Case{CooldownType::OnUserIgnored, 120.0}}) {
        SCOPED_TRACE(c.Seconds);
        cooldown.Reset(c.Type);
        EXPECT_DOUBLE_EQ(cooldown.GetDuration(), c.Seconds);
        EXPECT_DOUBLE_EQ(cooldown.GetRemainDuration(), c.Seconds);
        now += c.Seconds - 1.0;
        EXPECT_TRUE(cooldown.IsActive());
        EXPECT_DOUBLE_EQ(cooldown.GetRemainDuration(), 1.0);
        now += 5.0;
        EXPECT_FALSE(cooldown.IsActive());
        EXPECT_DOUBLE_EQ(cooldown.GetRemainDuration(), 0.0) << "never below zero";
    }

    JobRequirementsHintCooldown partial([&now] { return now; }, {{CooldownType::OnNextJob, 30}});
    partial.Reset(CooldownType::OnUserIgnored);
    EXPECT_DOUBLE_EQ(partial.GetDuration(), 0.0) << "a type without a length waits nothing";
}

TEST(BusinessHintLaunchInfoTest, WaitsThirtySecondsFirstAndAMinuteAfterAHintPassedBy) {
    // A null manager is a valid input: IsReady answers false, and the cooldown still follows from
    // the attempt count.
    BusinessHintLaunchInfo business(nullptr);
    EXPECT_FLOAT_EQ(business.GetCooldown(0), 30.0f);
    EXPECT_FLOAT_EQ(business.GetCooldown(1), 60.0f);
    EXPECT_FLOAT_EQ(business.GetCooldown(5), 60.0f);
    EXPECT_FALSE(business.IsReady()) << "no businesses, nothing to collect";
    EXPECT_EQ(business.GetHintName(), "BusinessHint");

    MiniGamesHintLaunchInfo miniGames;
    EXPECT_TRUE(miniGames.IsReady());
    EXPECT_FLOAT_EQ(miniGames.GetCooldown(3), 15.0f);
}

}  // namespace
}  // namespace Tutorial

namespace Tutorial {
namespace {

TEST(VizoradoTutorialHintLaunchInfoTest, ReadyOnlyBetweenTheMachinesIntroAndItsLesson) {
    auto clock = std::make_shared<platform::testing::FakeLocalClock>(1'800'000'000);
    auto timer = std::make_shared<TutorialTimer>(clock, nullptr, nullptr, 5.0f);
    auto progress = std::make_shared<TutorialProgress>();
    VizoradoTutorialHintLaunchInfo hint(progress, timer);
    EXPECT_EQ(hint.GetHintName(), "VizoradoTutorial");
    EXPECT_FLOAT_EQ(hint.GetCooldown(0), 0.0f);
    EXPECT_FALSE(hint.IsReady()) << "before the intro";
    progress->MarkStageAsPassed("VizoradoIntro");
    EXPECT_TRUE(hint.IsReady());
    timer->ScheduleNextStage(10.0f);
    EXPECT_FALSE(hint.IsReady()) << "the timer holds hints back after a stage";
    // Five seconds are enough to end the hold here, although 10.0f was passed to
    // ScheduleNextStage.
    clock->Advance(5);
    EXPECT_TRUE(hint.IsReady());
    progress->MarkStageAsPassed("Vizorado");
    EXPECT_FALSE(hint.IsReady()) << "after the lesson";
}

}  // namespace
}  // namespace Tutorial
