/*
 * Checks the ad loaders, the two ad classes and the start of the mediation service against a fake
 * service. A test calls Tick, Show or Init, fires the service's callbacks by hand and then reads
 * the status, the recorded calls or the count of posts. The back-off moves by Tick and the
 * time-out by Delays.Advance, so neither needs real waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/mediation/AppLovinAds.h"
#include "ads/mediation/AppLovinAdsLoader.h"
#include "ads/mediation/AppLovinService.h"
#include "ads/testing/AdsWorld.h"

namespace Ads {
namespace {

using platform::IAdMediation;

// Counts the update posts.
struct PostCounter final : ProjectUtils::IUpdateDispatcher::IObserver {
    void OnUpdate() override { ++Posts; }
    int Posts = 0;
};

class AdsLoaderTest : public ::testing::Test, protected Testing::AdsWorld {
protected:
    void SetUp() override {
        Updates->AddObserver(&m_Posts, 0);
        // The service counts as initialised from the start; a test that needs the opposite clears
        // the flag.
        Service->InitializedFlag = true;
    }
    // The dispatcher was given a plain pointer to m_Posts, so it is taken back before the fixture
    // is destroyed.
    void TearDown() override { Updates->RemoveObserver(&m_Posts); }

    std::shared_ptr<AppLovinRewardedVideoLoader> RewardedLoader(const std::string& id = "video") {
        return std::make_shared<AppLovinRewardedVideoLoader>(Service, id, Updates, &GetReloadAdCooldown, Pass,
                                                             AdState);
    }
    std::shared_ptr<AppLovinInterstitialLoader> InterstitialLoader(const std::string& id = "inter") {
        return std::make_shared<AppLovinInterstitialLoader>(Service, id, Updates, &GetReloadAdCooldown,
                                                            Versions, AdState);
    }

    PostCounter m_Posts;
};

TEST(ReloadAdCooldownTest, TheBackOffDoublesUpToSixtyFourSeconds) {
    // Attempts 7 and 40 hold the cap: both are cut to 6, and 1 << 6 is 64. Without the cut, 40
    // would shift past the width of the integer.
    const std::pair<std::uint32_t, float> cases[] = {{1, 2},  {2, 4},  {3, 8},  {4, 16},
                                                     {5, 32}, {6, 64}, {7, 64}, {40, 64}};
    for (const auto& [attempt, seconds] : cases) {
        EXPECT_EQ(GetReloadAdCooldown(attempt), seconds) << attempt;
    }
}

TEST_F(AdsLoaderTest, EachFailureInARowWaitsLongerAndASuccessResetsTheCount) {
    auto loader = RewardedLoader();
    // Eight failures in a row: the sixth reaches 64 and the last two stay there.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (float wait : expected) {
        // Starts the load in the first round only; later rounds find it already started by the
        // closing Tick of the round before.
        loader->Tick(0.0f);
        ASSERT_EQ(loader->GetStatus(), LoadingStatus::Loading);
        Service->RewardedLoadFailed("video", IAdMediation::NoFillErrorCode);
        EXPECT_EQ(loader->GetStatus(), LoadingStatus::Idle);
        ASSERT_TRUE(loader->GetError());
        EXPECT_EQ(loader->GetError()->Code, IAdMediation::NoFillErrorCode);
        EXPECT_EQ(loader->GetCurrentCooldown(), Testing::Seconds(wait));
        const std::size_t loads = Service->RewardedLoads.size();
        // Stops half a second short: for a wait of 2, 1.5 pass here and the remaining 0.5 below,
        // which brings the back-off to 0 and starts the next load.
        loader->Tick(wait - 0.5f);
        EXPECT_EQ(Service->RewardedLoads.size(), loads) << "no load before the back-off is over";
        loader->Tick(0.5f);
    }
    ASSERT_EQ(loader->GetStatus(), LoadingStatus::Loading);
    EXPECT_FALSE(loader->GetError()) << "a new load clears the error";
    Service->RewardedLoaded("video");
    EXPECT_EQ(loader->GetStatus(), LoadingStatus::Loaded);
    Service->RewardedHidden("video");
    EXPECT_EQ(loader->GetStatus(), LoadingStatus::Loading) << "the next load starts at once";
    // The success set the count to 0, so this failure is attempt 1 and waits 2 seconds instead of
    // 64.
    Service->RewardedLoadFailed("video", 500);
    EXPECT_EQ(loader->GetCurrentCooldown(), Testing::Seconds(2)) << "the count started again";
}

TEST_F(AdsLoaderTest, NothingLoadsBeforeTheServiceIsInitialised) {
    Service->InitializedFlag = false;
    auto loader = InterstitialLoader();
    loader->Tick(1.0f);
    EXPECT_TRUE(Service->InterstitialLoads.empty());
    Service->InitializedFlag = true;
    // A Tick of 0 is enough, since no back-off is running and only the flag held the load back.
    loader->Tick(0.0f);
    EXPECT_EQ(Service->InterstitialLoads, std::vector<std::string>{"inter"});
}

TEST_F(AdsLoaderTest, ADisabledLoaderKeepsItsAdAndLoadsNoNewOneAfterItIsShown) {
    auto loader = InterstitialLoader();
    loader->Tick(0.0f);
    Service->InterstitialLoaded("inter");
    AdState->InterstitialEnabled = false;
    loader->Tick(1.0f);
    EXPECT_EQ(loader->GetStatus(), LoadingStatus::Loaded) << "it keeps the ad it has";
    EXPECT_FALSE(loader->IsEnabled());
    // The end of the ad sets the loader to Idle; the restart then stops at IsEnabled, so the one
    // load from the first Tick stays the only one.
    Service->InterstitialHidden("inter");
    loader->Tick(1.0f);
    EXPECT_EQ(loader->GetStatus(), LoadingStatus::Idle);
    EXPECT_EQ(Service->InterstitialLoads.size(), 1u);
}

TEST_F(AdsLoaderTest, EachLoaderFollowsItsOwnSwitches) {
    auto interstitial = InterstitialLoader();
    auto video = RewardedLoader();
    EXPECT_TRUE(interstitial->IsEnabled());
    EXPECT_TRUE(video->IsEnabled());
    Versions->SetIgnoreStoreVersion(false);
    EXPECT_FALSE(interstitial->IsEnabled()) << "the gate is closed while the store's version is unknown";
    Versions->SetStoreVersion("1.9.3");
    EXPECT_TRUE(interstitial->IsEnabled());
    Boosters->AddDuration(RewardedVideoPass::BoosterName, std::chrono::hours(1), false);
    EXPECT_FALSE(video->IsEnabled()) << "no videos load while a pass is active";
    // The pass is ended first, so that the last check depends on the switch alone.
    Boosters->Deactivate(RewardedVideoPass::BoosterName);
    AdState->RewardedVideoEnabled = false;
    EXPECT_FALSE(video->IsEnabled());
}

TEST_F(AdsLoaderTest, CallbacksOfAnotherAdUnitChangeNothing) {
    auto loader = RewardedLoader();
    loader->Tick(0.0f);
    // Counts from here, so the posts asserted below can come only from the foreign callbacks.
    m_Posts.Posts = 0;
    Service->RewardedLoaded("other");
    Service->RewardedLoadFailed("other", 204);
    EXPECT_EQ(loader->GetStatus(), LoadingStatus::Loading);
    EXPECT_FALSE(loader->GetError());
    EXPECT_EQ(m_Posts.Posts, 0);

    AppLovinRewardedVideo video(Service, "video");
    bool completed = false;
    Service->RewardedLoaded("other");
    EXPECT_FALSE(video.IsAvailable());
    // The flag records only that the handler ran; Show calls it before returning because
    // m_IsLoaded is false.
    video.Show(RewardedVideoLocation::CoinsStore, [&](bool) { completed = true; });
    EXPECT_TRUE(completed) << "nothing to show completes at once";
}

TEST_F(AdsLoaderTest, ALoadAndTheEndOfAnAdPostAnUpdate) {
    auto loader = InterstitialLoader();
    loader->Tick(0.0f);
    Service->InterstitialLoaded("inter");
    EXPECT_EQ(m_Posts.Posts, 1);
    // A failed display ends the ad but is no failed load: the attempt count stays 0 and the next
    // load starts at once, before the post.
    Service->InterstitialDisplayFailed("inter");
    EXPECT_EQ(m_Posts.Posts, 2);
    EXPECT_EQ(loader->GetStatus(), LoadingStatus::Loading);
}

TEST_F(AdsLoaderTest, ARewardedVideoCompletesTrueOnlyWhenTheRewardCameBeforeItsEnd) {
    struct Case {
        const char* Name;
        std::vector<std::string> Callbacks;
        bool Result;
    };
    // Each row lists callbacks in the order they fire. Only a reward before the first end event
    // gives true; whether that end is hidden or failed does not matter.
    const Case cases[] = {
        {"closed before the reward", {"hidden"}, false},
        {"rewarded, then hidden", {"reward", "hidden"}, true},
        {"hidden, then rewarded", {"hidden", "reward"}, false},
        {"rewarded, then failed to display", {"reward", "failed"}, true},
        {"failed to display", {"failed"}, false},
    };
    for (const Case& c : cases) {
        AppLovinRewardedVideo video(Service, "video");
        Service->RewardedLoaded("video");
        ASSERT_TRUE(video.IsAvailable()) << c.Name;
        std::vector<bool> results;
        video.Show(RewardedVideoLocation::Pet, [&](bool result) { results.push_back(result); });
        EXPECT_FALSE(video.IsAvailable()) << "no second show while one runs";
        for (const std::string& callback : c.Callbacks) {
            if (callback == "hidden") {
                Service->RewardedHidden("video");
            } else if (callback == "reward") {
                Service->RewardReceivedFor("video");
            } else {
                Service->RewardedDisplayFailed("video");
            }
        }
        // Compares the whole list, so a second completion would fail the test as well as a wrong
        // result.
        EXPECT_EQ(results, std::vector<bool>{c.Result}) << c.Name;
    }
}

TEST_F(AdsLoaderTest, AnInterstitialCompletesOnceWhenItEndsAndAtOnceWhenNoneIsReady) {
    AppLovinInterstitial interstitial(Service, "inter");
    int completions = 0;
    interstitial.Show([&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Service->InterstitialShows.empty());

    Service->InterstitialLoaded("inter");
    interstitial.Show([&] { ++completions; });
    EXPECT_EQ(Service->InterstitialShows, std::vector<std::string>{"inter"});
    Service->InterstitialHidden("other");
    EXPECT_EQ(completions, 1);
    Service->InterstitialHidden("inter");
    // A second end event for the same show: Finish has already emptied the handler, so the count
    // stays at 2.
    Service->InterstitialDisplayFailed("inter");
    EXPECT_EQ(completions, 2);
    // An empty handler must be accepted; calling an empty std::function would throw.
    interstitial.Show({});
}

class AppLovinServiceTest : public ::testing::Test, protected Testing::AdsWorld {
protected:
    // A null player is allowed, as the service checks the pointer before it reads the id. The
    // time-out is the default 10 seconds and runs on Delays.
    std::shared_ptr<AppLovinService> Make(std::shared_ptr<SupportSystem::PlayerInfo> player) {
        auto info = std::make_shared<AppLovinExperimentInfo>(false, false);
        auto units = std::make_shared<AppLovinAdUnitCollection>();
        return std::make_shared<AppLovinService>(
            Service, "secret-key", AppLovinService::DefaultInitTimeout, Revenue, std::move(player),
            std::make_shared<AppLovinCascadeLoadSetup>(info, units), Delays.Delay());
    }
    std::shared_ptr<RevenueDispatcher> Revenue = std::make_shared<RevenueDispatcher>();
};

TEST_F(AppLovinServiceTest, AnInitialisationAfterTheTimeOutCompletesTheStartOnlyOnce) {
    auto service = Make(nullptr);
    int completions = 0;
    service->Init([&](ProjectUtils::IService&) { ++completions; });
    EXPECT_EQ(Service->InitializeCalls, 1);
    EXPECT_FALSE(Service->InitializedUnits) << "every ad unit";
    EXPECT_EQ(Service->VerboseLogging, false);
    EXPECT_EQ(Service->SdkKey, "secret-key");
    Delays.Advance(9.9f);
    EXPECT_EQ(completions, 0);
    Delays.Advance(0.1f);
    EXPECT_EQ(completions, 1) << "the time-out lets the start go on";
    EXPECT_FALSE(service->AppTrackingStatus());
    // The late event still sets the tracking status, but the time-out has used up the handler.
    Service->CompleteInitialization();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(service->AppTrackingStatus());
}

TEST_F(AppLovinServiceTest, AnEarlyInitialisationCompletesAndTheTimeOutDoesNothing) {
    auto service = Make(nullptr);
    int completions = 0;
    service->Init([&](ProjectUtils::IService&) { ++completions; });
    Service->CompleteInitialization();
    EXPECT_EQ(completions, 1);
    // Well past the 10 seconds: the time-out still fires, finds the object alive and calls
    // Complete with no handler left.
    Delays.Advance(20.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(AppLovinServiceTest, NoInitialisationAtAllStillEndsTheStart) {
    auto service = Make(nullptr);
    int completions = 0;
    service->Init([&](ProjectUtils::IService&) { ++completions; });
    Delays.Advance(60.0f);
    EXPECT_EQ(completions, 1);
    // Only the service's own event sets the status, so a time-out leaves it false.
    EXPECT_FALSE(service->AppTrackingStatus());
}

TEST_F(AppLovinServiceTest, ThePlayersIdGoesToTheServiceOnlyWhenThereIsOne) {
    auto player = std::make_shared<SupportSystem::PlayerInfo>();
    // The player has no id here, so SetUserId is not called.
    Make(player)->Init({});
    EXPECT_EQ(Service->UserId, "");
    player->PlayerID = "player-7";
    auto service = Make(player);
    service->Init({});
    EXPECT_EQ(Service->UserId, "player-7");
    // The service shares this object, so it can read the new id, but sends it only from
    // OnPlayerChanged once it is initialised.
    player->PlayerID = "player-8";
    service->OnPlayerChanged();
    EXPECT_EQ(Service->UserId, "player-7") << "not before the service runs";
    Service->CompleteInitialization();
    service->OnPlayerChanged();
    EXPECT_EQ(Service->UserId, "player-8");
}

// Writes each call as one line of format, unit and amount, so that a whole sequence is compared at
// once.
struct RevenueRecorder final : IRevenueHandler {
    void OnInterstitialRevenue(double revenue, const IAdInfo& info) override { Add("inter", revenue, info); }
    void OnRewardedVideoRevenue(double revenue, const IAdInfo& info) override { Add("video", revenue, info); }
    void OnBannerRevenue(double revenue, const IAdInfo& info) override { Add("banner", revenue, info); }
    void Add(const std::string& format, double revenue, const IAdInfo& info) {
        Calls.push_back(format + " " + info.GetUnitIdentifier() + " " + std::to_string(revenue));
    }
    std::vector<std::string> Calls;
};

TEST_F(AppLovinServiceTest, EveryImpressionsRevenueGoesToTheRevenueHandlersInOrder) {
    // Held in a variable because it owns the subscriptions that forward the revenue.
    auto service = Make(nullptr);
    auto first = std::make_shared<RevenueRecorder>();
    auto second = std::make_shared<RevenueRecorder>();
    Revenue->AddHandler(first);
    Revenue->AddHandler(second);
    // Added a second time: a repeat must not double the calls that first receives.
    Revenue->AddHandler(first);
    Service->InterstitialRevenue("i", 0.5);
    Service->RewardedRevenue("v", 0.25);
    Service->BannerRevenue("b", 0.125);
    const std::vector<std::string> expected{"inter i 0.500000", "video v 0.250000", "banner b 0.125000"};
    EXPECT_EQ(first->Calls, expected) << "added once";
    EXPECT_EQ(second->Calls, expected);
}

}  // namespace
}  // namespace Ads
