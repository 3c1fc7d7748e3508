/*
 * Checks the ad state, its saved record and the ad timer. The state tests pass values through the
 * save handler and real JSON containers, often filling the target with contrary values first, so
 * that a field left untouched can be told from one that was loaded. The timer tests drive a manual
 * clock, which makes every expected duration an exact sum of the advances. The handlers are called
 * directly in the order of a show, a session or a restart, and the timer is read between the
 * calls.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "ads/state/SaveHandler.h"
#include "ads/state/State.h"
#include "ads/state/Timer.h"
#include "ads/state/TimerHandlers.h"
#include "ads/testing/ManualClock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "frame/save/ValueContainers.h"

namespace Ads {
namespace {

using SaveSystem::Json;
using Testing::ManualClock;
using Testing::Seconds;

TEST(AdsStateTest, TheRecordKeepsTheEightStoredMembersWithTheBannerRevenueAsZero) {
    auto state = std::make_shared<State>();
    state->InterstitialEnabled = false;
    state->ReportRewardedVideoView();
    state->ReportRewardedVideoView();
    state->ReportInterstitialView();
    state->ReportRewardedVideoRevenue(0.25);
    state->ReportInterstitialRevenue(0.5);
    // A revenue above 0, so the 0.0 expected in the record shows that the banner's total is left
    // out on purpose.
    state->ReportBannerRevenue(3.0);
    state->RewardedVideoEnabled = false;
    state->IgnoreInterstitialCooldown = true;

    SaveHandler handler(state);
    SaveSystem::JsonWriteValueContainer written;
    handler.Save(written);
    // The text is compared whole, so the order of the members and the absence of the two switches
    // set above are checked too.
    EXPECT_EQ(written.GetRoot().dump(),
              R"({"Ads":{"InterstitialEnabled":false,"RewardedVideoGameViewsCount":2,)"
              R"("InterstitialGameViewsCount":1,"RewardedVideoTotalViewsCount":2,)"
              R"("InterstitialTotalViewsCount":1,"RewardedVideoTotalRevenue":0.25,)"
              R"("InterstitialTotalRevenue":0.5,"BannerTotalRevenue":0.0}})");

    auto loaded = std::make_shared<State>();
    // These three start away from their defaults: after the load, the revenue and the cooldown
    // switch must be unchanged, and only RewardedVideoEnabled must return to true.
    loaded->BannerTotalRevenue = 7.0;
    loaded->IgnoreInterstitialCooldown = true;
    loaded->RewardedVideoEnabled = false;
    SaveHandler(loaded).Load(SaveSystem::JsonReadValueContainer(written.GetRoot()));
    EXPECT_FALSE(loaded->InterstitialEnabled) << "ads bought off stay off after the next start";
    EXPECT_EQ(loaded->RewardedVideoGameViewsCount, 2u);
    EXPECT_EQ(loaded->InterstitialTotalViewsCount, 1u);
    EXPECT_DOUBLE_EQ(loaded->RewardedVideoTotalRevenue, 0.25);
    EXPECT_DOUBLE_EQ(loaded->InterstitialTotalRevenue, 0.5);
    EXPECT_TRUE(loaded->RewardedVideoEnabled) << "every load turns rewarded videos back on";
    EXPECT_DOUBLE_EQ(loaded->BannerTotalRevenue, 7.0) << "the run's banner revenue is not loaded";
    EXPECT_TRUE(loaded->IgnoreInterstitialCooldown);
}

TEST(AdsStateTest, AMissingMemberOrAnUnreadableRecordReadsAsANewState) {
    struct Case {
        const char* Name;
        Json Stored;
        bool InterstitialEnabled;
        std::uint32_t TotalRewarded;
    };
    // One stored member of the wrong kind spoils the whole record: in the last case the stored
    // false is lost and interstitials read as enabled. The banner's revenue is the exception, as
    // an unreadable "x" there leaves the other members valid.
    const Case cases[] = {
        {"no record", Json::object(), true, 0},
        {"members missing", Json{{"Ads", {{"RewardedVideoTotalViewsCount", 4}}}}, true, 4},
        {"no banner revenue", Json{{"Ads", {{"InterstitialEnabled", false}}}}, false, 0},
        {"another banner revenue",
         Json{{"Ads", {{"InterstitialEnabled", false}, {"BannerTotalRevenue", "x"}}}}, false, 0},
        {"not an object", Json{{"Ads", "broken"}}, true, 0},
        {"a member of the wrong kind",
         Json{{"Ads", {{"InterstitialEnabled", false}, {"InterstitialGameViewsCount", "two"}}}}, true, 0},
    };
    for (const Case& c : cases) {
        auto state = std::make_shared<State>();
        // Starts as the opposite of the expected value, so a load that changed nothing would fail
        // in every case.
        state->InterstitialEnabled = !c.InterstitialEnabled;
        state->RewardedVideoTotalViewsCount = 99;
        state->RewardedVideoEnabled = false;
        // No stored value reaches this field, so 1.5 has to survive each case.
        state->BannerTotalRevenue = 1.5;
        SaveHandler(state).Load(SaveSystem::JsonReadValueContainer(c.Stored));
        EXPECT_EQ(state->InterstitialEnabled, c.InterstitialEnabled) << c.Name;
        EXPECT_EQ(state->RewardedVideoTotalViewsCount, c.TotalRewarded) << c.Name;
        EXPECT_TRUE(state->RewardedVideoEnabled) << c.Name;
        EXPECT_DOUBLE_EQ(state->BannerTotalRevenue, 1.5) << c.Name;
    }
}

TEST(AdsStateTest, ANewLifeClearsOnlyTheCountsOfTheCurrentGame) {
    auto state = std::make_shared<State>();
    state->InterstitialEnabled = false;
    state->ReportInterstitialView();
    state->ReportRewardedVideoView();
    // The same call a new life makes; only the two counters of the current game go back to 0.
    SaveHandler(state).Restart({});
    EXPECT_EQ(state->AdsGameViewsCount(), 0u);
    // One interstitial and one rewarded video, 1 + 1, stay in the lifetime total.
    EXPECT_EQ(state->AdsTotalViewsCount(), 2u);
    EXPECT_FALSE(state->InterstitialEnabled);
}

TEST(AdsStateTest, TheNoAdsSwitchTurnsInterstitialsOff) {
    State state;
    // Called through the interface, because that is how the no-ads reward reaches the state.
    RewardSystem::IInterstitialState& seam = state;
    EXPECT_TRUE(seam.IsInterstitialEnabled());
    seam.DisableInterstitial();
    EXPECT_FALSE(state.InterstitialEnabled);
}

TEST(AdsTimerTest, RightAfterStartTheTimeSinceTheLastAdIsFarAboveAnyThreshold) {
    ManualClock clock;
    Timer timer(clock.AsClock());
    // 24 * 365 * 1000 hours is a thousand years, so before the first ad any cooldown counts as
    // long over.
    EXPECT_GT(timer.GetTimeSinceLastAd(), std::chrono::hours(24 * 365 * 1000));
    // The launch, unlike the ads, is stamped on construction, so its time starts at 0.
    EXPECT_EQ(timer.GetTimeSinceLaunch(), Seconds(0));
    clock.Advance(12);
    EXPECT_EQ(timer.GetTimeSinceLaunch(), Seconds(12));
}

TEST(AdsTimerTest, TheTimeSinceTheLastAdFollowsTheLaterEndAndTheVideoOnATie) {
    ManualClock clock;
    Timer timer(clock.AsClock());
    timer.ReportInterstitial();
    clock.Advance(10);
    timer.ReportRewardedVideo();
    clock.Advance(5);
    // The video ended at second 10 and the clock stands at 15, so the later end is 5 seconds ago,
    // not the interstitial's 15.
    EXPECT_EQ(timer.GetTimeSinceLastAd(), Seconds(5));
    timer.ReportInterstitial();
    clock.Advance(2);
    EXPECT_EQ(timer.GetTimeSinceLastAd(), Seconds(2));
    // The video's own time keeps running from second 10: 17 - 10 = 7, whatever the interstitial
    // did at 15.
    EXPECT_EQ(timer.GetTimeSinceLastRewardedVideo(), Seconds(7));
    // Both are stamped at the same moment, so the result is 0 whichever of them is chosen.
    timer.ReportRewardedVideo();
    timer.ReportInterstitial();
    EXPECT_EQ(timer.GetTimeSinceLastAd(), Seconds(0));
}

TEST(AdsTimerTest, TheHandlersStampTheClockAtTheirMoments) {
    ManualClock clock;
    auto timer = std::make_shared<Timer>(clock.AsClock());
    clock.Advance(100);

    TimerRewardedVideoHandler video(timer);
    video.OnStartRewardedVideo(RewardedVideoLocation::CoinsStore);
    // The start leaves no stamp: the time is still the huge initial value, above the 100 seconds
    // the clock has run.
    EXPECT_GT(timer->GetTimeSinceLastRewardedVideo(), Seconds(100));
    video.OnFinishRewardedVideo(RewardedVideoLocation::CoinsStore, false);
    EXPECT_EQ(timer->GetTimeSinceLastRewardedVideo(), Seconds(0)) << "also a video without a reward";

    TimerInterstitialHandler interstitial(timer);
    interstitial.OnStartInterstitial();
    EXPECT_GT(timer->GetTimeSinceLastInterstitial(), Seconds(100));
    interstitial.OnFinishInterstitial();
    EXPECT_EQ(timer->GetTimeSinceLastInterstitial(), Seconds(0));

    struct SessionCase {
        ProjectUtils::SessionStatus Status;
        bool Relaunched;
    };
    // Only a plain resume keeps the launch time; both kinds of restart count as a new launch.
    const SessionCase sessions[] = {{ProjectUtils::SessionStatus::SessionResumed, false},
                                    {ProjectUtils::SessionStatus::SessionRestarted, true},
                                    {ProjectUtils::SessionStatus::ApplicationRestarted, true}};
    TimerSessionHandler session(timer);
    for (const SessionCase& c : sessions) {
        clock.Advance(30);
        // Read after the clock has moved, so it is never 0 and a wrongly reset launch time can't
        // pass as a kept one. In the first case it is 100 + 30 = 130 seconds.
        const platform::TimeSpan before = timer->GetTimeSinceLaunch();
        session.OnPauseSession();
        session.OnResumeSession(c.Status);
        EXPECT_EQ(timer->GetTimeSinceLaunch(), c.Relaunched ? Seconds(0) : before)
            << static_cast<int>(c.Status);
    }

    TimerRestartHandler restart(timer);
    clock.Advance(30);
    // Loading alone is no launch: the 30 seconds since the last session case's reset are kept.
    // OnRestarted then sets the time to 0.
    restart.OnLoaded();
    EXPECT_EQ(timer->GetTimeSinceLaunch(), Seconds(30));
    restart.OnRestarted();
    EXPECT_EQ(timer->GetTimeSinceLaunch(), Seconds(0));
}

TEST(AdsTimerTest, TheTimerInfoComponentShowsTheWholeSecondsEveryFrame) {
    ManualClock clock;
    auto timer = std::make_shared<Timer>(clock.AsClock());
    engine::Engine engine;
    auto* info =
        engine.GetScenes().GetActiveScene().CreateObject("Info")->AddComponent<AdsTimerInfoBehaviour>();
    info->Init(timer);
    timer->ReportRewardedVideo();
    clock.Advance(12.9);
    // The component copies the times during a frame, so the fields are read only after a tick. The
    // tick's own 0.016 seconds don't move the manual clock.
    engine.Tick(0.016f);
    EXPECT_EQ(info->TimeSinceLastAd, 12) << "fractions cut off";
    EXPECT_EQ(info->TimeSinceLaunch, 12);
    timer->ReportLaunch();
    clock.Advance(1.5);
    engine.Tick(0.016f);
    EXPECT_EQ(info->TimeSinceLaunch, 1);
    // The fraction is cut from the whole sum, not from each part: 12.9 + 1.5 = 14.4 gives 14,
    // while the relaunch left the launch time at 1.5, shown as 1.
    EXPECT_EQ(info->TimeSinceLastAd, 14);
}

TEST(AdsTimerTest, TheLocalClockReadsTheDevicesDateAndTime) {
    struct FixedClock final : platform::ILocalClock {
        platform::LocalDateTime Now() const override { return {2026, 12, 29, 19, 30, 5}; }
        // A fixed 0, so a clock that read the Unix time instead of the local fields would give a
        // date in 1970 and fail.
        std::int64_t UnixSeconds() const override { return 0; }
    };
    const platform::DateTime now = LocalClock(std::make_shared<FixedClock>())();
    // Built from the calendar fields without any time zone, so the result is the same on every
    // machine.
    const platform::DateTime expected{
        std::chrono::local_days{std::chrono::year{2026} / 12 / 29}.time_since_epoch() +
        std::chrono::hours(19) + std::chrono::minutes(30) + std::chrono::seconds(5)};
    EXPECT_EQ(now, expected);
}

}  // namespace
}  // namespace Ads
