#include "tutorial/hints/HintEntries.h"

#include <gtest/gtest.h>

#include <memory>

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
