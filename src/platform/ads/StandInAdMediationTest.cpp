/*
 * Drives the ad service on a hand-moved clock, so delays of seconds pass without real waiting. The
 * fixture connects the service to that clock and to a view that records what it is told, and
 * writes the events it listens to into one list of strings. Tests move the time on and compare the
 * list, which checks the order of the events as well as their presence. Make must run before a
 * test touches the service.
 */
#include "platform/ads/StandInAdMediation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

// The scheduled calls, run when the test moves the time on.
struct ManualTime {
    struct Pending {
        float At;
        std::function<void()> Call;
    };
    float Now = 0.0f;
    std::vector<Pending> Queue;

    // The returned function keeps a pointer to this clock, so the clock must outlive the service
    // that uses it.
    StandInAdMediation::Scheduler Scheduler() {
        return [this](float seconds, std::function<void()> call) {
            Queue.push_back({Now + seconds, std::move(call)});
        };
    }
    // Runs the calls due up to and including the new time, earliest first; calls due at the same
    // moment run in the order they were added, as min_element returns the first of equals. A call
    // may schedule others, and those run in the same pass if they fall due in time.
    void Advance(float seconds) {
        const float end = Now + seconds;
        while (true) {
            auto next = std::min_element(Queue.begin(), Queue.end(),
                                         [](const Pending& a, const Pending& b) { return a.At < b.At; });
            if (next == Queue.end() || next->At > end) {
                break;
            }
            // The clock stands at the call's own due time while it runs, so follow-ups count from
            // there: in an Advance(10) from 0, a call due at 1 that schedules another after 2 s
            // gets it at 3, not at 12.
            Now = next->At;
            // Taken out of the queue before it runs, because the call may add to the queue and so
            // invalidate the iterator.
            auto call = std::move(next->Call);
            Queue.erase(next);
            call();
        }
        Now = end;
    }
};

// Keeps the last values it was given. Close stays set after the ad is hidden, and calling it plays
// the part of the player closing the ad.
struct RecordingView final : IAdsStandInView {
    void ShowTestAd(bool rewarded, float seconds, std::function<void()> closedEarly) override {
        Showing = true;
        Rewarded = rewarded;
        Seconds = seconds;
        Close = std::move(closedEarly);
    }
    void HideTestAd() override { Showing = false; }
    void SetBannerVisible(bool visible, float height) override {
        BannerVisible = visible;
        BannerHeight = height;
    }
    bool Showing = false;
    bool Rewarded = false;
    float Seconds = 0.0f;
    std::function<void()> Close;
    bool BannerVisible = false;
    float BannerHeight = 0.0f;
};

class StandInAdMediationTest : public ::testing::Test {
protected:
    void Make(StandInAdsSettings settings) {
        m_Service = std::make_unique<StandInAdMediation>(settings, m_Time.Scheduler(), m_View);
        // Builds a listener that notes the event's name and ad unit, such as "loaded video"; for
        // "revenue" it also adds up the amount. The name is captured by copy, since the listener
        // outlives this call.
        auto record = [this](std::string what) {
            return [this, what](const std::string& id, const AdImpression& impression) {
                m_Calls.push_back(what + " " + id);
                if (what == "revenue") {
                    m_Revenue += impression.Revenue;
                }
            };
        };
        m_Subscriptions.push_back(
            m_Service->Initialized().Subscribe([this] { m_Calls.push_back("initialised"); }));
        m_Subscriptions.push_back(m_Service->Rewarded().Loaded.Subscribe(record("loaded")));
        m_Subscriptions.push_back(m_Service->Rewarded().Hidden.Subscribe(record("hidden")));
        m_Subscriptions.push_back(m_Service->Rewarded().RevenuePaid.Subscribe(record("revenue")));
        m_Subscriptions.push_back(m_Service->RewardReceived().Subscribe(record("reward")));
        m_Subscriptions.push_back(
            m_Service->Rewarded().LoadFailed.Subscribe([this](const std::string& id, const AdError& error) {
                m_Calls.push_back("failed " + id + " " + std::to_string(error.Code));
            }));
        // The one interstitial event that is noted; loaded or hidden interstitials leave no trace
        // in m_Calls.
        m_Subscriptions.push_back(m_Service->Interstitial().DisplayFailed.Subscribe(
            [this](const std::string& id, const AdError&, const AdImpression&) {
                m_Calls.push_back("display failed " + id);
            }));
    }
    StandInAdsSettings Timings() {
        StandInAdsSettings settings;
        settings.InitDelay = 1.0f;
        settings.LoadTime = 2.0f;
        settings.ShowTime = 5.0f;
        return settings;
    }

    ManualTime m_Time;
    std::shared_ptr<RecordingView> m_View = std::make_shared<RecordingView>();
    std::unique_ptr<StandInAdMediation> m_Service;
    // Declared after the service, so the subscriptions are destroyed before the events they belong
    // to.
    std::vector<engine::Subscription> m_Subscriptions;
    std::vector<std::string> m_Calls;
    double m_Revenue = 0.0;
};

TEST_F(StandInAdMediationTest, ItStartsAfterTheDelayAndAnAdUnitLoadsAfterTheLoadTime) {
    Make(Timings());
    m_Service->Initialize(std::nullopt);
    // Stops just short of the 1 s delay, then steps onto it; the load below is checked in the same
    // way around its 2 s.
    m_Time.Advance(0.9f);
    EXPECT_FALSE(m_Service->IsInitialized());
    m_Time.Advance(0.1f);
    EXPECT_TRUE(m_Service->IsInitialized());
    m_Service->LoadRewardedAd("video");
    m_Time.Advance(1.9f);
    EXPECT_FALSE(m_Service->IsRewardedAdReady("video"));
    m_Time.Advance(0.1f);
    EXPECT_TRUE(m_Service->IsRewardedAdReady("video"));
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"initialised", "loaded video"}));
}

TEST_F(StandInAdMediationTest, AShowCoversTheWindowForTheShowTimeThenRewardsHidesAndPays) {
    Make(Timings());
    m_Service->Initialize(std::nullopt);
    m_Time.Advance(1.0f);
    m_Service->LoadRewardedAd("video");
    m_Time.Advance(2.0f);
    // Drops "initialised" and "loaded video", so that the checks below see only what the show
    // causes.
    m_Calls.clear();

    m_Service->ShowRewardedAd("video");
    EXPECT_TRUE(m_View->Showing);
    EXPECT_TRUE(m_View->Rewarded);
    EXPECT_EQ(m_View->Seconds, 5.0f);
    EXPECT_FALSE(m_Service->IsRewardedAdReady("video")) << "a shown ad is used up";
    m_Time.Advance(4.9f);
    EXPECT_TRUE(m_Calls.empty());
    m_Time.Advance(0.1f);
    EXPECT_FALSE(m_View->Showing);
    // The order is part of the check: the reward comes before the ad is reported hidden, and the
    // revenue comes last.
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"reward video", "hidden video", "revenue video"}));
    EXPECT_DOUBLE_EQ(m_Revenue, 0.1);
}

TEST_F(StandInAdMediationTest, ClosingTheTestAdEarlyHidesItWithoutAReward) {
    Make(Timings());
    m_Service->Initialize(std::nullopt);
    m_Time.Advance(1.0f);
    m_Service->LoadRewardedAd("video");
    m_Time.Advance(2.0f);
    m_Calls.clear();

    m_Service->ShowRewardedAd("video");
    // The show starts at 3 s on the clock and is closed at 5 s, while its timer is due at 8 s. The
    // later advance to 15 s runs that timer, which must find no show to end.
    m_Time.Advance(2.0f);
    m_View->Close();
    EXPECT_FALSE(m_View->Showing);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"hidden video"}));
    m_Time.Advance(10.0f);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"hidden video"})) << "the show's end does not come again";
}

TEST_F(StandInAdMediationTest, TheNoFillModeFailsEveryLoadWith204) {
    StandInAdsSettings settings = Timings();
    settings.NoFill = true;
    Make(settings);
    m_Service->Initialize(std::nullopt);
    m_Time.Advance(1.0f);
    m_Service->LoadRewardedAd("video");
    m_Time.Advance(2.0f);
    // Looks at the last entry only, since "initialised" stands before it in the list.
    EXPECT_EQ(m_Calls.back(), "failed video 204");
    EXPECT_FALSE(m_Service->IsRewardedAdReady("video"));
}

TEST_F(StandInAdMediationTest, ShowingAnAdThatIsNotReadyFailsToDisplay) {
    Make(Timings());
    // Nothing was initialised or loaded, and the clock is not moved: the failure is raised within
    // the call itself.
    m_Service->ShowInterstitial("inter");
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"display failed inter"}));
    EXPECT_FALSE(m_View->Showing);
}

TEST_F(StandInAdMediationTest, TheBannerIsDrawnOnlyWhileLoadedAndShownAndGoesWithItsDestruction) {
    Make(Timings());
    m_Service->Initialize(std::nullopt);
    m_Time.Advance(1.0f);
    m_Service->CreateBanner("banner");
    // Asked for before the load is done, so the wish to show must be kept until the banner has
    // loaded.
    m_Service->ShowBanner("banner");
    EXPECT_FALSE(m_View->BannerVisible) << "not loaded yet";
    m_Time.Advance(2.0f);
    EXPECT_TRUE(m_View->BannerVisible);
    EXPECT_EQ(m_View->BannerHeight, 90.0f);
    m_Service->HideBanner("banner");
    EXPECT_FALSE(m_View->BannerVisible);
    // Brings the banner back without a new load, as hiding leaves it loaded. It is therefore
    // visible just before the destruction, and the last check cannot pass merely because it was
    // still hidden.
    m_Service->ShowBanner("banner");
    m_Service->DestroyBanner("banner");
    EXPECT_FALSE(m_View->BannerVisible);
}

TEST(StandInAdsSettingsTest, TheTimingsAreSettingsInMilliseconds) {
    // Answers with a normal value for one timing, a negative one for another and the offered
    // fallback for the third, so one read covers all three paths: 250 gives 0.25 s, -5 gives 0 s,
    // and the show time's 5000 comes back as 5 s.
    struct MapSettings final : ISettings {
        bool Has(std::string_view key) const override { return key != "x"; }
        std::string GetString(std::string_view, std::string_view fallback) const override {
            return std::string(fallback);
        }
        bool GetBool(std::string_view key, bool fallback) const override {
            return key == StandInAdsSettings::NoFillSetting ? true : fallback;
        }
        int GetInt(std::string_view key, int fallback) const override {
            if (key == StandInAdsSettings::InitDelaySetting)
                return 250;
            if (key == StandInAdsSettings::LoadTimeSetting)
                return -5;
            return fallback;
        }
    } settings;
    const StandInAdsSettings read = StandInAdsSettings::Read(settings);
    EXPECT_FLOAT_EQ(read.InitDelay, 0.25f);
    EXPECT_FLOAT_EQ(read.LoadTime, 0.0f) << "no negative wait";
    EXPECT_FLOAT_EQ(read.ShowTime, 5.0f);
    EXPECT_FLOAT_EQ(StandInAdsSettings{}.InitDelay, 0.0f) << "the start-up does not wait by default";
    EXPECT_TRUE(read.NoFill);
}

}  // namespace
}  // namespace platform
