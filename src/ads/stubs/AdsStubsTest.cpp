#include "ads/stubs/AdsStubs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/testing/AdsWorld.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/testing/LogCapture.h"

namespace Ads {
namespace {

struct RevenueRecorder final : IRevenueHandler {
    void OnInterstitialRevenue(double revenue, const IAdInfo& info) override { Add(revenue, info); }
    void OnRewardedVideoRevenue(double revenue, const IAdInfo& info) override { Add(revenue, info); }
    void OnBannerRevenue(double revenue, const IAdInfo& info) override { Add(revenue, info); }
    void Add(double revenue, const IAdInfo& info) {
        // std::to_string prints six decimals, so 0.1 is recorded as 0.100000.
        Calls.push_back(info.GetUnitIdentifier() + " " + info.GetNetworkName() + " " + info.GetFormat() +
                        " " + std::to_string(revenue));
    }
    std::vector<std::string> Calls;
};

class AdsStubsTest : public ::testing::Test, protected Testing::AdsWorld {
protected:
    void SetUp() override {
        Revenue->AddHandler(First);
        Revenue->AddHandler(Second);
    }
    std::shared_ptr<RevenueDispatcher> Revenue = std::make_shared<RevenueDispatcher>();
    std::shared_ptr<RevenueRecorder> First = std::make_shared<RevenueRecorder>();
    std::shared_ptr<RevenueRecorder> Second = std::make_shared<RevenueRecorder>();
};

TEST_F(AdsStubsTest, ALoaderIsLoadingForItsLoadTimeThenLoadedAndLoadsAgainAfterTheShow) {
    auto video = std::make_shared<RewardedVideoStub>(Revenue, Delays.Delay(), 5.0f);
    RewardedVideoLoaderStub loader(video, AdState, 3.0);
    EXPECT_EQ(loader.AdUnitID(), "");
    EXPECT_FALSE(loader.GetError());
    // Five ticks of 0.5 take the 3.0 countdown to 0.5, and the sixth below takes it to exactly 0.
    // Halves are exact in binary, so rounding cannot shift the tick that loads.
    for (int tick = 0; tick < 5; ++tick) {
        EXPECT_EQ(loader.GetStatus(), LoadingStatus::Loading) << tick;
        loader.Tick(0.5f);
    }
    EXPECT_EQ(loader.GetStatus(), LoadingStatus::Loading);
    loader.Tick(0.5f);
    EXPECT_EQ(loader.GetStatus(), LoadingStatus::Loaded);
    AdState->RewardedVideoEnabled = false;
    EXPECT_FALSE(loader.IsEnabled());

    // An empty handler is allowed. The countdown stands at 0 and the ad is gone, which reads as
    // Idle until the next tick.
    video->Show(RewardedVideoLocation::CoinsStore, {});
    EXPECT_EQ(loader.GetStatus(), LoadingStatus::Idle);
    // This tick refills the countdown and takes nothing off, hence the full 3 seconds below.
    loader.Tick(0.1f);
    EXPECT_EQ(loader.GetStatus(), LoadingStatus::Loading) << "loading again, enabled or not";
    EXPECT_EQ(loader.GetCurrentCooldown(), Testing::Seconds(3));
}

TEST_F(AdsStubsTest, ARewardedVideoRewardsAfterItsShowTimeAndThenPaysEveryHandler) {
    RewardedVideoStub video(Revenue, Delays.Delay(), 5.0f);
    std::vector<bool> results;
    // Not available yet: the handler gets false inside Show and nothing is queued.
    video.Show(RewardedVideoLocation::Pet, [&](bool result) { results.push_back(result); });
    EXPECT_EQ(results, std::vector<bool>{false}) << "nothing loaded";
    video.SetAvailable(true);
    video.Show(RewardedVideoLocation::Pet, [&](bool result) {
        results.push_back(result);
        // Runs inside the delayed ending, where the dispatcher has not been called yet; paying
        // first would fail here.
        EXPECT_TRUE(First->Calls.empty()) << "the reward comes before the revenue";
    });
    EXPECT_FALSE(video.IsAvailable());
    // The show was queued at 0 for 5.0, so at 4.9 it is still pending and the next 0.1 brings it
    // due.
    Delays.Advance(4.9f);
    EXPECT_EQ(results.size(), 1u);
    Delays.Advance(0.1f);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    const std::vector<std::string> paid{"RewardedVideo001 StubNetwork RewardedVideo 0.100000"};
    EXPECT_EQ(First->Calls, paid);
    EXPECT_EQ(Second->Calls, paid);
}

TEST_F(AdsStubsTest, AnInterstitialEndsAfterItsShowTimeAndThenPays) {
    InterstitialStub interstitial(Revenue, Delays.Delay(), 2.0f);
    int ended = 0;
    // This one was never made available, so it ends at once and pays nothing; that is why a single
    // payment is expected at the end.
    interstitial.Show([&] { ++ended; });
    EXPECT_EQ(ended, 1);
    auto stub = std::make_shared<InterstitialStub>(Revenue, Delays.Delay(), 2.0f);
    InterstitialLoaderStub loader(stub, Versions, AdState, 1.0);
    loader.Tick(1.0f);
    EXPECT_TRUE(stub->IsAvailable());
    stub->Show([&] { ++ended; });
    Delays.Advance(2.0f);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(First->Calls, std::vector<std::string>{"Interstitial001 StubNetwork Interstitial 0.100000"});
    // The state's switch is still on, so the false below comes from the version gate alone.
    Versions->SetIgnoreStoreVersion(false);
    EXPECT_FALSE(loader.IsEnabled());
}

struct Area final : GraphicUtils::ISafeArea {
    engine::Rect GetSafeAreaInPixels() const override { return {5.0f, 30.0f, 380.0f, 800.0f}; }
};

TEST_F(AdsStubsTest, ThePlaceholderBannerIsVisibleWhenAvailableAndEnabledAtTheBottomOfTheSafeArea) {
    BannerStub banner(std::make_shared<Area>());
    // Only the height differs from the safe area: 800 becomes the banner's default 90, while the
    // origin and width carry over.
    EXPECT_EQ(banner.GetLocationInPixels(), (engine::Rect{5.0f, 30.0f, 380.0f, 90.0f}));
    banner.SetEnabled(true);
    EXPECT_FALSE(banner.IsVisible());
    banner.SetAvailable(true);
    EXPECT_TRUE(banner.IsVisible());
    banner.SetEnabled(false);
    EXPECT_FALSE(banner.IsVisible());
}

// Builds the stand-in's templates straight from the engine.
struct TemplateFactory final : ProjectUtils::IGameObjectFactory {
    // Keeps a reference, so the engine must outlive the factory. Templates are registered here
    // because Create looks them up by path.
    explicit TemplateFactory(engine::Engine& engine) : Engine(engine) {
        StandInAdsTemplates::Register(Engine.GetTemplates());
    }
    engine::GameObject* Create(std::string_view path, engine::GameObject* parent) override {
        ++Created;
        return Engine.GetTemplates().Instantiate(path, parent);
    }
    using IGameObjectFactory::Create;
    engine::Engine& Engine;
    int Created = 0;
};

TEST_F(AdsStubsTest, TheBannersLoaderMakesOnePlaceholderAndAsksTheControllerAgain) {
    engine::Engine engine;
    auto factory = std::make_shared<TemplateFactory>(engine);
    auto banner = std::make_shared<BannerStub>(std::make_shared<Area>());
    // The loader holds the controller weakly, so this local pointer keeps it alive. With an empty
    // list of conditions, it is expected to enable the banner once asked.
    auto controller = std::make_shared<BannerController>(banner, std::make_shared<BannerHandlersDispatcher>(),
                                                         std::vector<std::shared_ptr<IBannerCondition>>{});
    BannerLoaderStub loader(factory, controller, banner, AdState, 1.0);
    loader.Tick(1.0f);
    EXPECT_EQ(loader.GetStatus(), LoadingStatus::Loaded);
    EXPECT_TRUE(banner->IsEnabled()) << "the controller was asked";
    EXPECT_TRUE(banner->IsVisible());
    ASSERT_NE(loader.GetPlaceholder(), nullptr);
    EXPECT_TRUE(loader.GetPlaceholder()->IsPersistent());
    // Takes the ad away without telling the loader. The 0.5 tick then refills the countdown to 1.0
    // and the 1.0 tick ends a second load, which finds the first placeholder alive.
    banner->SetAvailable(false);
    loader.Tick(0.5f);
    loader.Tick(1.0f);
    EXPECT_EQ(factory->Created, 1) << "one placeholder for good";
    AdState->InterstitialEnabled = false;
    EXPECT_FALSE(loader.IsEnabled());

    auto* height = loader.GetPlaceholder()->AddComponent<BannerStubBehaviour>();
    height->Init(banner);
    // Switching off and on after Init makes OnEnable run with the banner set, so the field takes
    // its 90.
    loader.GetPlaceholder()->SetActive(false);
    loader.GetPlaceholder()->SetActive(true);
    EXPECT_EQ(height->m_Height, 90);
    height->m_Height = 120;
    engine.Tick(0.016f);
    EXPECT_EQ(banner->Height, 120.0f) << "the placeholder's height follows the field";
}

TEST(AdsStubsInfoTest, TheFixedImpressionsAndTheInertStubs) {
    EXPECT_EQ(AdInfoStub::Banner().GetUnitIdentifier(), "Banner001");
    EXPECT_EQ(AdInfoStub::Interstitial().GetFormat(), "Interstitial");
    MediationDebuggerStub().Show();

    struct Opener final : platform::IUrlOpener {
        bool Open(std::string_view url) override {
            Opened.emplace_back(url);
            return true;
        }
        std::vector<std::string> Opened;
    };
    auto opener = std::make_shared<Opener>();
    // An empty page address must be stopped before the opener, which would record and accept any
    // string.
    CrossPromoStub none(opener, "");
    none.ReportImpression(CrossPromoApp::Pellwick);
    none.OpenStore(CrossPromoApp::Pellwick);
    EXPECT_TRUE(opener->Opened.empty()) << "no page set: nothing opens";
    CrossPromoStub page(opener, "https://store.example.com/games");
    EXPECT_EQ(page.GetStoreURL(CrossPromoApp::Pellwick), "https://store.example.com/games");
    page.OpenStore(CrossPromoApp::Pellwick);
    EXPECT_EQ(opener->Opened, std::vector<std::string>{"https://store.example.com/games"});

    platform::testing::LogCapture log;
    AccumulatedRevenueReporterStub().Report(0.5, 10, 2);
    EXPECT_TRUE(
        log.Contains("AccumulatedRevenueReport(revenue: 0.5, impressionsCount: 10, retentionDay: 2)"));
}

}  // namespace
}  // namespace Ads
