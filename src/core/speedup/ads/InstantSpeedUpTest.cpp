/*
 * Checks the instant speed-up classes together against the built-in step tables, with a fake timer
 * in place of a real one. The first test runs price and activation over the same durations, so the
 * tickets charged and the time they take off are compared for one timer state. The second goes
 * through SpeedUpReward to the printed steps, including the fallback for a location that has no
 * reward.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "core/speedup/ads/DefaultInstantSpeedUpRewardActivator.h"
#include "core/speedup/ads/DefaultInstantSpeedUpTicketsCostComponent.h"
#include "core/speedup/ads/DefaultSpeedUpReward.h"
#include "core/speedup/ads/SpeedUpReward.h"
#include "core/speedup/ads/SpeedUpTable.h"

namespace Ads {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// The tests set the two durations directly, and SpeedUp only records its arguments. Remaining is
// not reduced, so a video and a ticket activation in a row start from the same time left.
class FakeInfo final : public ISpeedUpInfo {
public:
    // 1020 is the value of VizoradoSpeedUp; the tests read the location back from here instead of
    // repeating it.
    RewardedVideoLocation Location() const override { return static_cast<RewardedVideoLocation>(1020); }
    std::pair<platform::TimeSpan, platform::TimeSpan> GetRemainAndTotalDuration(
        const std::string&) const override {
        return {Remaining, Total};
    }
    void SpeedUp(const std::string& item, platform::TimeSpan duration) override {
        SpedUpItem = item;
        SpedUp = duration;
    }

    platform::TimeSpan Remaining{};
    platform::TimeSpan Total{};
    std::string SpedUpItem;
    // Starting at -1 keeps a call that never came apart from one that passed zero.
    platform::TimeSpan SpedUp{-1};
};

// Total picks both steps; Remaining enters only the ticket price and what the tickets take off.
struct Case {
    platform::TimeSpan Total;
    platform::TimeSpan Remaining;
    platform::TimeSpan VideoStep;
    std::uint32_t Tickets;
};

TEST(InstantSpeedUpTest, AVideoTakesItsStepOffAndTicketsEndTheTimerAtTheirPrice) {
    auto table = std::make_shared<SpeedUpTable>(SpeedUpTable::TicketsSpeedUpTable(),
                                                SpeedUpTable::VideoSpeedUpTable());
    auto info = std::make_shared<FakeInfo>();
    DefaultInstantSpeedUpRewardActivator activator(table, info);
    DefaultInstantSpeedUpTicketsCostComponent cost(table, info);
    EXPECT_EQ(activator.Locations(), std::vector<RewardedVideoLocation>{info->Location()});
    EXPECT_EQ(cost.Locations(), std::vector<RewardedVideoLocation>{info->Location()});
    // The lengths lie on both sides of the table's bounds: 5 minutes has a 1 minute video step and
    // a 30 s ticket step, so 10 tickets, while one second more has 2 minutes and 1 minute, so 5
    // tickets. The last row leaves a part step: 100 s at 30 s is 3.33, rounded up to 4.
    const Case cases[] = {
        {hours(2), hours(1), minutes(10), 12},     {minutes(8), minutes(3), minutes(2), 3},
        {minutes(5), minutes(5), minutes(1), 10},  {minutes(5) + seconds(1), minutes(5), minutes(2), 5},
        {hours(1), minutes(10), minutes(5), 4},    {hours(1) + seconds(1), minutes(10), minutes(10), 2},
        {minutes(2), seconds(100), minutes(1), 4},
    };
    for (const Case& c : cases) {
        info->Total = c.Total;
        info->Remaining = c.Remaining;
        const auto label = std::to_string(c.Total.count()) + "/" + std::to_string(c.Remaining.count());
        EXPECT_EQ(cost.GetRequiredTicketsCount({info->Location(), "Machine"}), c.Tickets) << label;
        activator.Activate(info->Location(), "Machine", false);
        EXPECT_EQ(info->SpedUp, c.VideoStep) << label;
        activator.Activate(info->Location(), "Machine", true);
        EXPECT_EQ(info->SpedUp, c.Remaining) << label;
        EXPECT_EQ(info->SpedUpItem, "Machine");
    }

    // A finished timer is free here (the price registry raises it to one) and shortens nothing.
    info->Total = minutes(2);
    info->Remaining = platform::TimeSpan::zero();
    EXPECT_EQ(cost.GetRequiredTicketsCount({info->Location(), {}}), 0u);
    activator.Activate(info->Location(), {}, true);
    // The last row above left 100 s here, so zero proves that SpeedUp was called even with no time
    // left.
    EXPECT_EQ(info->SpedUp, platform::TimeSpan::zero());
    activator.Activate(info->Location(), {}, false);
    EXPECT_EQ(info->SpedUp, platform::TimeSpan::zero());
}

TEST(SpeedUpRewardTest, TheLabelsPrintTheStepsOfTheTimersFullLengthInItsLargestUnit) {
    auto table = std::make_shared<SpeedUpTable>(SpeedUpTable::TicketsSpeedUpTable(),
                                                SpeedUpTable::VideoSpeedUpTable());
    auto info = std::make_shared<FakeInfo>();
    // The fake's location is read while this is built, and the requests below find the reward
    // under it.
    const SpeedUpReward rewards({std::make_shared<DefaultSpeedUpReward>(table, info)});
    struct Step {
        platform::TimeSpan Total;
        ProjectUtils::Duration Video;
        ProjectUtils::Duration Tickets;
    };
    // A one-hour timer has a ticket step of 150 s, which is expected as 2 minutes; one second more
    // moves both steps to the next row of the tables.
    const Step steps[] = {
        {hours(1), ProjectUtils::Duration::Minutes(5), ProjectUtils::Duration::Minutes(2)},
        {hours(1) + seconds(1), ProjectUtils::Duration::Minutes(10), ProjectUtils::Duration::Minutes(5)},
        // 1 min 30 s keeps its minute only.
        {minutes(12), ProjectUtils::Duration::Minutes(3), ProjectUtils::Duration::Minutes(1)},
        {minutes(3), ProjectUtils::Duration::Minutes(1), ProjectUtils::Duration::Seconds(30)},
    };
    for (const Step& step : steps) {
        // Remaining stays zero throughout, so the steps cannot come from the time left.
        info->Total = step.Total;
        const SpeedUpRewardInfo reward = rewards.GetSpeedUp({info->Location(), "Any"});
        EXPECT_EQ(reward.RewardForVideo, step.Video);
        EXPECT_EQ(reward.RewardForTickets, step.Tickets);
    }
    // A place without a timer speeds up by nothing.
    const SpeedUpRewardInfo none = rewards.GetSpeedUp({RewardedVideoLocation::GameOver, {}});
    // GameOver is not the fake's location, so the lookup ends in SpeedUpRewardInfo::Zero.
    EXPECT_EQ(none.RewardForVideo, ProjectUtils::Duration::Zero);
    EXPECT_EQ(none.RewardForTickets, ProjectUtils::Duration::Zero);
    // Built straight from month counts, with no time span in between.
    EXPECT_EQ(SpeedUpRewardInfo::Months(2, 1).RewardForVideo, ProjectUtils::Duration::Months(2));
}

}  // namespace
}  // namespace Ads
