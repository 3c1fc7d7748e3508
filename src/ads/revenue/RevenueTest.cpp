/*
 * Checks the ad revenue code from three sides: lifetime totals sent as user properties, rewarded
 * revenue gathered into batches, and view milestones sent as events. The real classes run against
 * one journal that implements the reporter interfaces and stores each recorded call as a line of
 * text, so a test compares contents and order together. A settable server clock decides the
 * retention day, and switching it off stands for a day not known yet. The tests also read the
 * shared state objects directly, since the classes under test write their running sums there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ads/revenue/AccumulatedRevenue.h"
#include "ads/revenue/AdsViewDispatcher.h"
#include "ads/revenue/AppsFlyerAdsReporter.h"
#include "ads/revenue/RevenueReporter.h"
#include "ads/state/State.h"
#include "frame/save/ValueContainers.h"
#include "util/time/testing/FakeServerTime.h"

namespace Ads {
namespace {

using SaveSystem::Json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Integer division by this floors a Unix time to midnight UTC: 1'700'000'000 / 86400 is 19675, so
// InstallTime is 19675 * 86400 + 43200 = 1699963200.
constexpr std::int64_t Day = 24 * 60 * 60;
// Noon of the install day.
constexpr std::int64_t InstallTime = 1'700'000'000 / Day * Day + Day / 2;

class Impression final : public IAdInfo {
public:
    std::string GetNetworkName() const override { return "net"; }
    std::string GetUnitIdentifier() const override { return "unit"; }
    std::string GetFormat() const override { return "REWARDED"; }
};

// One object takes the place of three reporters, so lines from different interfaces land in one
// list in call order.
class Journal final : public Statistics::IReporter,
                      public IAccumulatedRevenueReporter,
                      public Statistics::IAppsFlyerReporter {
public:
    // Session events are dropped here, so a test can't notice one; only user properties, batches
    // and AppsFlyer event names leave a line.
    void LogEvent(std::string_view, const Statistics::IReporter::Parameters&) override {}
    void SetUserProps(const Statistics::UserProps& properties) override {
        for (const auto& [key, value] : properties) {
            // std::get throws if a property holds another type than double, which fails the test.
            // std::to_string prints six decimals, hence "0.250000" for 0.25.
            Lines.push_back(key + "=" + std::to_string(std::get<double>(value)));
        }
    }
    void Report(double revenue, std::uint32_t impressionsCount, std::uint32_t retentionDay) override {
        Lines.push_back("batch " + std::to_string(revenue) + " " + std::to_string(impressionsCount) + " " +
                        std::to_string(retentionDay));
    }
    void LogEvent(std::string_view eventName, const Statistics::IAppsFlyerReporter::Parameters&) override {
        Lines.emplace_back(eventName);
    }
    std::vector<std::string> Lines;
};

// The server clock on a retention day (1 is the install day).
struct Retention {
    Retention() { Info->Reset(InstallTime); }
    // Days count from 1 and the subtraction is unsigned, so 0 would wrap to a huge day. Day 3
    // gives InstallTime + 2 * 86400, noon two days after the install.
    void SetDay(std::uint32_t day) { Clock->SetUnixSeconds(InstallTime + (day - 1) * Day); }

    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(InstallTime);
    // Declared after Clock because members are initialised in this order and this one is built
    // from it.
    std::shared_ptr<ProjectUtils::RetentionInfo> Info = std::make_shared<ProjectUtils::RetentionInfo>(Clock);
};

TEST(RevenueTest, LifetimeTotalsFollowEveryPositiveRevenue) {
    auto state = std::make_shared<State>();
    auto journal = std::make_shared<Journal>();
    RevenueReporter reporter(state, di::Optional<Statistics::IReporter>(journal));
    const Impression impression;
    // The negative value matters as much as the zero: added by mistake, -0.5 would move the sum
    // below 0.
    for (double nothing : {0.0, -0.5}) {
        reporter.OnInterstitialRevenue(nothing, impression);
        reporter.OnRewardedVideoRevenue(nothing, impression);
        reporter.OnBannerRevenue(nothing, impression);
    }
    EXPECT_THAT(journal->Lines, IsEmpty());
    EXPECT_EQ(state->InterstitialTotalRevenue + state->RewardedVideoTotalRevenue + state->BannerTotalRevenue,
              0.0);

    reporter.OnInterstitialRevenue(0.25, impression);
    reporter.OnInterstitialRevenue(0.5, impression);
    reporter.OnRewardedVideoRevenue(1.0, impression);
    reporter.OnBannerRevenue(2.0, impression);
    // Each line carries the running total, not the single revenue: 0.25, then 0.25 + 0.5 = 0.75.
    EXPECT_THAT(journal->Lines, ElementsAre("interstitial_ltv=0.250000", "interstitial_ltv=0.750000",
                                            "rewarded_ltv=1.000000"));
    EXPECT_DOUBLE_EQ(state->BannerTotalRevenue, 2.0) << "the banner's total sets no property";
}

class AccumulatedRevenueTest : public ::testing::Test {
protected:
    void Impressions(int count, double each = 0.5) {
        for (int i = 0; i < count; ++i) {
            Controller.OnRewardedVideoRevenue(each, Impression());
        }
    }

    std::shared_ptr<Journal> Log = std::make_shared<Journal>();
    // Shared with the controller, so a test can read the count and the sum that are still waiting
    // for a batch.
    std::shared_ptr<AccumulatedRevenueSet> Revenue = std::make_shared<AccumulatedRevenueSet>();
    Retention Days;
    // The journal is passed twice to act as two reporters, so one batch leaves two equal lines.
    // The controller comes last because it is built from the members above it.
    AccumulatedRevenueReportersController Controller{
        {Log, Log}, Revenue, Days.Info, std::make_shared<AccumulatedRevenueReportSettings>()};
};

TEST_F(AccumulatedRevenueTest, TheTenthImpressionUpToDaySevenReportsTheBatchToEveryReporter) {
    Controller.OnServicesInitialized();
    Days.SetDay(3);
    // Large amounts of the other formats come first, so a leak into the batch would show in its
    // sum.
    Controller.OnInterstitialRevenue(5.0, Impression());
    Controller.OnBannerRevenue(5.0, Impression());
    Impressions(1, 0.0);
    Impressions(9);
    EXPECT_THAT(Log->Lines, IsEmpty());
    EXPECT_EQ(Revenue->RewardedVideo.ImpressionsCount, 9u) << "only rewarded revenue above 0 counts";
    // The tenth paid impression completes the batch: 10 * 0.5 = 5.0. The last number of the line
    // is 7 although the clock stands on day 3, so it is not the current day.
    Impressions(1);
    EXPECT_THAT(Log->Lines, ElementsAre("batch 5.000000 10 7", "batch 5.000000 10 7"));
    EXPECT_EQ(Revenue->RewardedVideo.ImpressionsCount, 0u);
    EXPECT_EQ(Revenue->RewardedVideo.Value, 0.0);

    Log->Lines.clear();
    // Day 8 is the first day past the limit; twelve impressions would otherwise have completed a
    // batch at the tenth.
    Days.SetDay(8);
    Impressions(12);
    EXPECT_THAT(Log->Lines, IsEmpty()) << "after day 7 it keeps growing unreported";
    EXPECT_EQ(Revenue->RewardedVideo.ImpressionsCount, 12u);
}

TEST_F(AccumulatedRevenueTest, ABatchHeldUntilTheServicesStartAndTheClockSyncsGoesOutLarger) {
    Days.Clock->SetAvailable(false);
    // One more than a batch needs, so the held sum differs from that of a batch sent on time.
    Impressions(11);
    Controller.OnServicesInitialized();
    EXPECT_THAT(Log->Lines, IsEmpty()) << "the retention day is not known yet";
    Days.Clock->SetAvailable(true);
    // Losing sync triggers no report even though the clock can be read again; the batch waits for
    // OnSynced.
    Controller.OnOutOfSync();
    EXPECT_THAT(Log->Lines, IsEmpty());
    Controller.OnSynced(InstallTime);
    // The sum covers all eleven impressions, 11 * 0.5 = 5.5, while the count in the line stays 10.
    EXPECT_THAT(Log->Lines, ElementsAre("batch 5.500000 10 7", "batch 5.500000 10 7"));

    // A second controller on the same revenue set, which the batch above has emptied, so its sum
    // starts at 0. It has one reporter and therefore leaves one line.
    AccumulatedRevenueReportersController notStarted{
        {Log}, Revenue, Days.Info, std::make_shared<AccumulatedRevenueReportSettings>()};
    Log->Lines.clear();
    for (int i = 0; i < 10; ++i) {
        notStarted.OnRewardedVideoRevenue(1.0, Impression());
    }
    EXPECT_THAT(Log->Lines, IsEmpty()) << "the services have not started";
    // The start itself sends a full batch that was waiting; no further impression is needed.
    notStarted.OnServicesInitialized();
    EXPECT_THAT(Log->Lines, ElementsAre("batch 10.000000 10 7"));
}

TEST(AccumulatedRevenueSaveTest, RoundTripsSurvivesANewLifeAndReadsNothingAsZero) {
    auto revenue = std::make_shared<AccumulatedRevenueSet>();
    revenue->RewardedVideo.Reset(4, 1.5);
    AccumulatedRevenueSaveHandler handler(revenue);
    SaveSystem::JsonWriteValueContainer written;
    handler.Save(written);
    EXPECT_EQ(written.GetRoot().dump(),
              R"({"AdsRevenue":{"RewardedVideoImpressionsCount":4,"RewardedVideoAccumulatedRevenue":1.5}})");

    handler.Restart(SaveSystem::RestartSettings{});
    EXPECT_EQ(revenue->RewardedVideo.ImpressionsCount, 4u) << "a new life keeps it";

    auto loaded = std::make_shared<AccumulatedRevenueSet>();
    AccumulatedRevenueSaveHandler(loaded).Load(SaveSystem::JsonReadValueContainer(written.GetRoot()));
    EXPECT_EQ(loaded->RewardedVideo.ImpressionsCount, 4u);
    EXPECT_DOUBLE_EQ(loaded->RewardedVideo.Value, 1.5);

    // The target still holds 4 and 1.5 from the load above, so the zeros prove that a missing
    // record overwrites old values.
    const Json nothing = Json::object();
    AccumulatedRevenueSaveHandler(loaded).Load(SaveSystem::JsonReadValueContainer(nothing));
    EXPECT_EQ(loaded->RewardedVideo.ImpressionsCount, 0u);
    EXPECT_EQ(loaded->RewardedVideo.Value, 0.0);
}

TEST(AdsRetentionEventTest, NamesAndOrder) {
    // Day 1 is written as d0, while day 5 below is written as d5. Without a day the name has no
    // suffix.
    EXPECT_EQ(AdsRetentionEvent(AdType::RewardedVideo, 5, 1).Name(), "RV5_d0");
    EXPECT_EQ(AdsRetentionEvent(AdType::RewardedVideo, 45, 5).Name(), "RV45_d5");
    EXPECT_EQ(AdsRetentionEvent(AdType::Interstitial, 10).Name(), "IT10");
    EXPECT_EQ(AdsRetentionEvent(AdType::Any, 30).Name(), "ad_view_30");
    // The ad type outranks count and day: an interstitial at 45 sorts before a rewarded video at
    // 5. For equal type and count, the event with a day precedes the one without.
    EXPECT_LT(AdsRetentionEvent(AdType::Interstitial, 45, 7), AdsRetentionEvent(AdType::RewardedVideo, 5, 1));
    EXPECT_LT(AdsRetentionEvent(AdType::RewardedVideo, 5, 1), AdsRetentionEvent(AdType::RewardedVideo, 5));
}

class AppsFlyerAdsReporterTest : public ::testing::Test {
protected:
    // The view that brings the rewarded total to count, on a day.
    void RewardedView(std::uint32_t count, std::uint32_t day) {
        Days.SetDay(day);
        // The total is set outright instead of being counted up, so a test can jump to any
        // milestone or repeat one.
        State.RewardedVideoTotalViewsCount = count;
        Dispatcher.ReportRewardedVideoView(State);
    }

    std::shared_ptr<Journal> Log = std::make_shared<Journal>();
    Retention Days;
    Ads::State State;
    AdsViewDispatcher Dispatcher{
        {std::make_shared<AppsFlyerAdsReporter>(di::Optional<Statistics::IAppsFlyerReporter>(Log), Days.Info,
                                                AppsFlyerAdsReporter::RetentionEvents())}};
};

TEST_F(AppsFlyerAdsReporterTest, TheFifthRewardedVideoSendsItsDayMilestoneOnlyOnTheInstallDay) {
    RewardedView(4, 1);
    EXPECT_THAT(Log->Lines, IsEmpty());
    RewardedView(5, 1);
    EXPECT_THAT(Log->Lines, ElementsAre("RV5_d0", "RV5"));

    Log->Lines.clear();
    // On day 2 the count of 5 sends only the undated event. The count of 45 sends its dated event
    // on day 5 and nothing on day 6.
    RewardedView(5, 2);
    RewardedView(45, 5);
    RewardedView(45, 6);
    EXPECT_THAT(Log->Lines, ElementsAre("RV5", "RV45_d5"));

    Log->Lines.clear();
    State.InterstitialTotalViewsCount = 10;
    Days.SetDay(1);
    Dispatcher.ReportInterstitialView(State);
    EXPECT_THAT(Log->Lines, ElementsAre("IT10_d0", "IT10")) << "with 45 rewarded the sum is 55";
    // Now 10 + 20 = 30 matches the combined milestone. The interstitial events go out again
    // because the count is still 10: a repeated total is reported again.
    State.RewardedVideoTotalViewsCount = 20;
    Dispatcher.ReportInterstitialView(State);
    EXPECT_THAT(Log->Lines, ElementsAre("IT10_d0", "IT10", "IT10_d0", "IT10", "ad_view_30"));
}

TEST_F(AppsFlyerAdsReporterTest, NothingBeforeTheRetentionDayIsKnown) {
    Days.Clock->SetAvailable(false);
    RewardedView(5, 1);
    EXPECT_THAT(Log->Lines, IsEmpty());
    Days.Clock->SetAvailable(true);
    // Milestones match the exact count, so 6 does not make up for the 5 that came while the day
    // was unknown.
    RewardedView(6, 1);
    EXPECT_THAT(Log->Lines, IsEmpty()) << "a count passed meanwhile is never sent";
}

}  // namespace
}  // namespace Ads
