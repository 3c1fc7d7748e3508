/*
 * Checks the pass against a clock moved by hand, with a cooldown of 30 s. The tests use the pass,
 * move the clock and compare what the pass answers, so no test has to wait. The booster's state is
 * changed through the manager that the pass holds, which shows that the pass reads it anew at each
 * call.
 */
#include "ads/pass/RewardedVideoPass.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "ads/testing/ManualClock.h"
#include "util/time/testing/FakeServerTime.h"

namespace Ads {
namespace {

using Testing::Seconds;

class RewardedVideoPassTest : public ::testing::Test {
protected:
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> m_ServerTime =
        std::make_shared<ProjectUtils::testing::FakeServerTime>();
    std::shared_ptr<GameBoosters::BoosterManager> m_Boosters =
        std::make_shared<GameBoosters::BoosterManager>(m_ServerTime);
    Testing::ManualClock m_Clock;
    // Built from the boosters and the clock, so it has to be declared after them: members are
    // initialized in the order of declaration.
    RewardedVideoPass m_Pass{m_Boosters, m_Clock.AsClock(), 30.0};
};

TEST_F(RewardedVideoPassTest, OneUseStartsTheCooldownOfEveryLocationUntilItsEndIncluded) {
    struct Step {
        // Seconds since the step before, not since the use: the steps fall at 10, 29.5, 30 and 35
        // s.
        double After;
        const char* Location;
        bool Available;
        double Remaining;
    };
    EXPECT_TRUE(m_Pass.IsAvailable("CoinsStore")) << "the first use is never in cooldown";
    EXPECT_EQ(m_Pass.GetRemainCooldownTime("CoinsStore"), Seconds(0));
    m_Pass.Activate("CoinsStore");
    const Step steps[] = {
        {10.0, "TicketsMain", false, 20.0},
        {19.5, "CoinsStore", false, 0.5},
        {0.5, "Pet", true, 0.0},
        {5.0, "TicketsMain", true, 0.0},
    };
    for (const Step& step : steps) {
        m_Clock.Advance(step.After);
        EXPECT_EQ(m_Pass.IsAvailable(step.Location), step.Available)
            << step.Location << " after " << step.After;
        EXPECT_EQ(m_Pass.GetRemainCooldownTime(step.Location), Seconds(step.Remaining)) << step.Location;
    }
    // The steps add up to 35 s. The location was never used, yet it gets the same answer, as the
    // name is ignored.
    EXPECT_EQ(m_Pass.GetTimeSinceLastActivation("any"), Seconds(35));
}

TEST_F(RewardedVideoPassTest, TheClockSetBackLengthensTheCooldown) {
    m_Pass.Activate("CoinsMain");
    m_Clock.Advance(-60.0);
    EXPECT_FALSE(m_Pass.IsAvailable("CoinsMain"));
    // The elapsed time is -60 s, so 30 - (-60) = 90 s remain.
    EXPECT_EQ(m_Pass.GetRemainCooldownTime("CoinsMain"), Seconds(90));
}

TEST_F(RewardedVideoPassTest, ThePassIsTheBoosterOfItsName) {
    EXPECT_FALSE(m_Pass.IsActive());
    m_Boosters->AddDuration(RewardedVideoPass::BoosterName, std::chrono::hours(1), false);
    EXPECT_TRUE(m_Pass.IsActive());
    EXPECT_FALSE(m_Pass.IsUnlimited());
    m_Boosters->SetUnlimited(RewardedVideoPass::BoosterName);
    EXPECT_TRUE(m_Pass.IsUnlimited());
    EXPECT_EQ(m_Pass.ResolveLocationName("CoinsStore"), "CoinsStore");
}

}  // namespace
}  // namespace Ads
