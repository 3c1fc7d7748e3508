/*
 * Tests the banner from its loading up to the markers in the object tree. The ad service, safe
 * area, banner and conditions are replaced by small fakes that the tests switch by hand and that
 * record the calls they receive. The first fixture drives the real banner and loader through ticks
 * and service callbacks, the plain tests take the controller, conditions and decorator one at a
 * time, and the last fixture joins markers, controller and dispatcher through a container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/banner/AppLovinBanner.h"
#include "ads/banner/BannerBehaviours.h"
#include "ads/banner/BannerPolicy.h"
#include "ads/testing/AdsWorld.h"
#include "di/Container.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "frame/objects/IInjectable.h"

namespace Ads {
namespace {

// Returns whatever Area holds at the moment of the call, so a test can change the area after
// handing the object over.
struct FixedSafeArea final : GraphicUtils::ISafeArea {
    engine::Rect GetSafeAreaInPixels() const override { return Area; }
    engine::Rect Area{0.0f, 0.0f, 1080.0f, 2000.0f};
};

class AppLovinBannerTest : public ::testing::Test, protected Testing::AdsWorld {
protected:
    void SetUp() override {
        // Tests start with a running service, so the first Tick already creates the banner; the
        // start-up test clears the flag again.
        Service->InitializedFlag = true;
        Banner = std::make_shared<AppLovinBanner>(Service, "banner", SafeArea);
        Loader =
            std::make_shared<AppLovinBannerLoader>(Service, Banner, Updates, AdState, &GetReloadAdCooldown);
    }
    // Picks the recorded calls that begin with a word, in order. Entries read like "show banner",
    // so the prefix "show" finds the calls of that kind for every ad unit.
    std::vector<std::string> Calls(std::string_view prefix) const {
        std::vector<std::string> calls;
        for (const std::string& call : Service->BannerCalls) {
            if (call.starts_with(prefix)) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    // Built by its initializer before SetUp runs, which passes it to the banner.
    std::shared_ptr<FixedSafeArea> SafeArea = std::make_shared<FixedSafeArea>();
    std::shared_ptr<AppLovinBanner> Banner;
    std::shared_ptr<AppLovinBannerLoader> Loader;
};

TEST_F(AppLovinBannerTest, NoBannerIsMadeBeforeTheServiceHasStarted) {
    Service->InitializedFlag = false;
    Loader->Tick(1.0f);
    EXPECT_TRUE(Service->BannerCalls.empty());
    Service->InitializedFlag = true;
    // A zero time step is enough: creation waits for the service, not for a cooldown.
    Loader->Tick(0.0f);
    EXPECT_EQ(Service->BannerCalls, (std::vector<std::string>{"create banner", "colour banner"}));
    EXPECT_EQ(Service->BannerColour, AppLovinBannerLoader::BackgroundColour);
    EXPECT_TRUE(Banner->IsCreated());
    EXPECT_EQ(Loader->GetStatus(), LoadingStatus::Loading) << "a created banner loads by itself";
}

TEST_F(AppLovinBannerTest, EnabledBeforeItLoadsItShowsOnceLoadedAndHidesWithoutGoing) {
    // Enabled before the banner exists, so the wish has to survive both creation and loading.
    Banner->SetEnabled(true);
    Loader->Tick(0.0f);
    EXPECT_FALSE(Banner->IsVisible());
    EXPECT_TRUE(Calls("show").empty());
    Service->BannerLoaded("banner");
    EXPECT_TRUE(Banner->IsVisible());
    EXPECT_EQ(Calls("show"), std::vector<std::string>{"show banner"});
    Service->BannerLoaded("banner");
    EXPECT_EQ(Calls("show").size(), 1u) << "a second loaded callback changes nothing";
    Banner->SetEnabled(false);
    EXPECT_EQ(Calls("hide"), std::vector<std::string>{"hide banner"});
    // Hiding keeps the created banner; only the loss of ads destroys it, as a later test shows.
    EXPECT_TRUE(Banner->IsCreated());
    EXPECT_TRUE(Calls("destroy").empty());
}

TEST_F(AppLovinBannerTest, AFailedLoadWaitsOutItsBackOffWithoutMakingTheBannerAgain) {
    Loader->Tick(0.0f);
    Service->BannerLoadFailed("other", 500);
    EXPECT_EQ(Loader->GetStatus(), LoadingStatus::Loading) << "another ad unit's callback";
    Service->BannerLoadFailed("banner", 500);
    EXPECT_EQ(Loader->GetStatus(), LoadingStatus::Idle);
    ASSERT_TRUE(Loader->GetError());
    // The first wait is 2 seconds and adds up over ticks: after 1.5 nothing is loaded, and the
    // next 0.5 completes it.
    Loader->Tick(1.5f);
    EXPECT_TRUE(Calls("load").empty());
    Loader->Tick(0.5f);
    EXPECT_EQ(Calls("load"), std::vector<std::string>{"load banner"});
    // The retry goes through a load call on the existing banner, so the single creation stays the
    // only one.
    EXPECT_EQ(Calls("create").size(), 1u);
    Service->BannerLoadFailed("banner", 500);
    // A second failure in a row lengthens the wait from 2 to 4 seconds.
    EXPECT_EQ(Loader->GetCurrentCooldown(), Testing::Seconds(4));
}

TEST_F(AppLovinBannerTest, NoAdsDestroysTheBannerOnTheNextFrameAndAdsAgainMakeItAnew) {
    Loader->Tick(0.0f);
    Service->BannerLoaded("banner");
    AdState->InterstitialEnabled = false;
    // The loader notices the changed flag only when it ticks, so the destroy call is checked after
    // this step.
    Loader->Tick(0.0f);
    EXPECT_EQ(Calls("destroy"), std::vector<std::string>{"destroy banner"});
    EXPECT_FALSE(Banner->IsCreated());
    EXPECT_EQ(Loader->GetStatus(), LoadingStatus::Idle);
    // A late callback for the destroyed banner must not mark it as loaded.
    Service->BannerLoaded("banner");
    EXPECT_FALSE(Banner->IsLoaded()) << "no longer listening";
    AdState->InterstitialEnabled = true;
    Loader->Tick(0.0f);
    // The call log is never cleared, so the count of 2 includes the first creation.
    EXPECT_EQ(Calls("create").size(), 2u);
}

TEST_F(AppLovinBannerTest, TheBannerLiesAtTheBottomOfTheSafeAreaAcrossItsWidth) {
    // Set after the banner was made, which shows that the location follows the current safe area:
    // left edge 10, bottom 60 and width 1060 come from here.
    SafeArea->Area = {10.0f, 60.0f, 1060.0f, 2200.0f};
    // 50 units of the adaptive banner at a density of 2, read when the banner was made.
    EXPECT_EQ(Banner->GetLocationInPixels(), (engine::Rect{10.0f, 60.0f, 1060.0f, 100.0f}));
}

// A banner the test switches by hand.
struct ManualBanner final : IBanner {
    bool IsEnabled() const override { return Enabled; }
    void SetEnabled(bool isEnabled) override {
        Enabled = isEnabled;
        // Counts calls, not real changes, so a needless SetEnabled with the same value would be
        // noticed. Tests that write Enabled directly leave the count alone.
        ++EnabledChanges;
    }
    // Enabling alone is not enough, which lets a test separate the enabled flag from the
    // visibility the controller reports.
    bool IsVisible() const override { return Enabled && Loaded; }
    engine::Rect GetLocationInPixels() const override { return Place; }
    bool Enabled = false;
    bool Loaded = false;
    int EnabledChanges = 0;
    engine::Rect Place{0.0f, 0.0f, 1080.0f, 100.0f};
};

// Keeps each report in order, so a test can check both how often it was told and what it was told.
struct VisibilityRecorder final : IBannerHandler {
    void OnVisibilityChanged(bool isVisible) override { Changes.push_back(isVisible); }
    std::vector<bool> Changes;
};

// A condition set by hand that counts how often it is asked; the counter is mutable because the
// question is a const method.
struct Switch final : IBannerCondition {
    bool CouldShowBanner() const override {
        ++Asked;
        return Value;
    }
    bool Value = true;
    mutable int Asked = 0;
};

TEST(BannerControllerTest, TheBannerIsEnabledBeforeItLoadsAndReportedVisibleOnceItHas) {
    auto banner = std::make_shared<ManualBanner>();
    auto dispatcher = std::make_shared<BannerHandlersDispatcher>();
    auto first = std::make_shared<Switch>();
    auto second = std::make_shared<Switch>();
    BannerController controller(banner, dispatcher, {first, second});
    VisibilityRecorder observer;
    dispatcher->AddHandler(&observer);
    // The same handler is added twice on purpose; the single report further down shows that the
    // second call adds nothing.
    dispatcher->AddHandler(&observer);

    // The banner becomes enabled but stays invisible, which matches the controller's initial
    // state, so no report goes out.
    controller.OnUpdate();
    EXPECT_TRUE(banner->Enabled);
    EXPECT_TRUE(observer.Changes.empty()) << "not loaded yet";
    banner->Loaded = true;
    controller.UpdateState();
    // Visibility is unchanged since the previous call, so this one must stay silent.
    controller.UpdateState();
    EXPECT_EQ(observer.Changes, std::vector<bool>{true}) << "told once, by one handler added once";

    first->Value = false;
    // Reset so that the count covers only the next evaluation.
    second->Asked = 0;
    controller.UpdateState();
    EXPECT_EQ(second->Asked, 0) << "the conditions stop at the first that fails";
    EXPECT_FALSE(banner->Enabled);
    EXPECT_EQ(observer.Changes, (std::vector<bool>{true, false}));
    // The first condition still fails and the banner is already off, so the controller has no
    // reason to call SetEnabled.
    const int changes = banner->EnabledChanges;
    controller.UpdateState();
    EXPECT_EQ(banner->EnabledChanges, changes) << "no change, no call";
    dispatcher->RemoveHandler(&observer);
    // The banner is still loaded, so it becomes visible again here; a handler that was still
    // registered would record a third change.
    first->Value = true;
    controller.UpdateState();
    EXPECT_EQ(observer.Changes.size(), 2u);
}

TEST(BannerConditionsTest, TheLocationNeedsASceneAndNoLayerOrDialog) {
    LocationBannerCondition location;
    EXPECT_FALSE(location.CouldShowBanner()) << "a scene with no enable marker";
    location.EnableInScene(true);
    EXPECT_TRUE(location.CouldShowBanner());
    location.DisableOnLayer(true);
    // Two markers on and one off leave the layer count at 1, which still blocks the banner; a
    // plain flag would already have been cleared.
    location.DisableOnLayer(true);
    location.DisableOnLayer(false);
    EXPECT_FALSE(location.CouldShowBanner()) << "one layer marker still active";
    EXPECT_TRUE(location.IsBannerDisabledOnLayer());
    location.DisableOnLayer(false);
    EXPECT_TRUE(location.CouldShowBanner());
    location.DisabledInDialog(true);
    EXPECT_FALSE(location.CouldShowBanner());
    EXPECT_TRUE(location.IsBannerDisabledInDialog());
    location.DisabledInDialog(false);
    // Takes the scene count from 1 back to 0, with the layer and dialog counts already at zero.
    location.EnableInScene(false);
    EXPECT_FALSE(location.IsBannerEnabledInScene());
}

// Stands in for the feature that unlocks sections; it starts at 0, below the index 1 used in the
// test.
struct Sections final : IJobSectionsState {
    std::uint32_t UnlockedSection() const override { return Unlocked; }
    std::uint32_t Unlocked = 0;
};

TEST(BannerConditionsTest, TheJobConditionWantsSectionOneOrAJobAboveLevelOne) {
    auto inventory = std::make_shared<GameCore::Inventory>();
    auto sections = std::make_shared<Sections>();
    // The inventory is empty throughout, so with index 1 the answer changes only through the
    // unlocked section.
    JobBannerCondition job(inventory, sections, 1);
    EXPECT_FALSE(job.CouldShowBanner()) << "no job";
    sections->Unlocked = 1;
    EXPECT_TRUE(job.CouldShowBanner());
    // Without a sections state the condition falls back to the inventory, which holds no job here.
    JobBannerCondition withoutSections(inventory, nullptr, 1);
    EXPECT_FALSE(withoutSections.CouldShowBanner());
}

TEST(BannerConditionsTest, TheStateConditionWantsAdsAndNoPass) {
    Testing::AdsWorld world;
    StateBannerCondition state(world.Boosters, world.AdState);
    EXPECT_TRUE(state.CouldShowBanner());
    // The pass alone blocks the banner, as the ads flag is still set.
    world.Boosters->AddDuration(RewardedVideoPass::BoosterName, std::chrono::minutes(5), false);
    EXPECT_FALSE(state.CouldShowBanner());
    // The pass is ended first, so the last check can fail only because of the ads flag.
    world.Boosters->Deactivate(RewardedVideoPass::BoosterName);
    world.AdState->InterstitialEnabled = false;
    EXPECT_FALSE(state.CouldShowBanner());
}

// A tutorial whose running stage is switched by hand.
struct Running final : ITutorialRunning {
    bool IsStageRunning() const override { return Value; }
    bool Value = false;
};

TEST(BannerConditionsTest, TheTutorialConditionHoldsWhileNoStageRuns) {
    auto running = std::make_shared<Running>();
    TutorialBannerCondition tutorial{di::Optional<ITutorialRunning>(running)};
    EXPECT_TRUE(tutorial.CouldShowBanner());
    running->Value = true;
    EXPECT_FALSE(tutorial.CouldShowBanner());
    EXPECT_TRUE(TutorialBannerCondition(nullptr).CouldShowBanner()) << "no tutorial: as after it";
}

// Only IsOpened matters to the condition; the other overrides are there because the interface
// requires them.
struct Presenter final : GameView::IDialogPresenter {
    bool IsAvailable() const override { return true; }
    bool IsOpened() const override { return Opened; }
    bool IsAnimating() const override { return false; }
    void Open(engine::GameObject*, GameView::StartInstruction) override {}
    void Push(engine::GameObject*, GameView::StartInstruction) override {}
    void Close() override {}
    void Clear() override {}
    bool Opened = false;
};

TEST(BannerConditionsTest, TheUninstalledDialogConditionAndHandlerFollowTheOpenDialogs) {
    auto presenter = std::make_shared<Presenter>();
    DialogBannerCondition dialogs(presenter);
    EXPECT_TRUE(dialogs.CouldShowBanner());
    presenter->Opened = true;
    EXPECT_FALSE(dialogs.CouldShowBanner());

    auto banner = std::make_shared<ManualBanner>();
    // With no conditions the controller always wants the banner on. Each UpdateState therefore
    // adds one to EnabledChanges when the banner is off, which makes the count a measure of the
    // handlers' updates once Enabled has been reset. The handlers hold the controller weakly, so
    // this local pointer keeps it alive.
    auto controller = std::make_shared<BannerController>(banner, std::make_shared<BannerHandlersDispatcher>(),
                                                         std::vector<std::shared_ptr<IBannerCondition>>{});
    BannerDialogHandler handler(controller);
    engine::Engine engine;
    engine::GameObject* first = engine.GetScenes().GetActiveScene().CreateObject("First");
    // A non-null previous dialog means another one was already open, so no update follows.
    handler.OnOpen(first, first);
    EXPECT_EQ(banner->EnabledChanges, 0) << "a dialog over another changes nothing";
    handler.OnOpen(first, nullptr);
    EXPECT_EQ(banner->EnabledChanges, 1);
    // Switched off by hand, or the next update would find the banner already enabled and leave no
    // trace.
    banner->Enabled = false;
    handler.OnClose();
    EXPECT_EQ(banner->EnabledChanges, 2);

    BannerTutorialHandler tutorial(controller);
    banner->Enabled = false;
    // Neither callback asks the controller; the banner is off, so an update would have raised the
    // count to 3.
    tutorial.OnStepFinished("Stage", "Step");
    tutorial.OnStageMarkedFinished("Stage");
    EXPECT_EQ(banner->EnabledChanges, 2);
    tutorial.OnStageStarted("Stage");
    EXPECT_EQ(banner->EnabledChanges, 3);
    banner->Enabled = false;
    tutorial.OnStageFinished();
    EXPECT_EQ(banner->EnabledChanges, 4);
}

// Runs the decorator over a table of rectangles given as X, Y, width and height, with Y growing
// upwards. For the banner at the bottom, its top 100 plus the margin 40 gives a new start of 140
// and leaves 2000 - 140 = 1860. At the top, 1900 - 40 = 1860 remains below. In the last case the
// safe area starts at 300, beyond 140, so it is returned whole.
TEST(SafeAreaBannerDecoratorTest, AVisibleBannerLeavesTheLargerPartWithAMargin) {
    struct Case {
        const char* Name;
        engine::Rect Safe;
        engine::Rect Banner;
        bool Visible;
        engine::Rect Expected;
    };
    const Case cases[] = {
        {"at the bottom", {0, 0, 1080, 2000}, {0, 0, 1080, 100}, true, {0, 140, 1080, 1860}},
        {"hidden", {0, 0, 1080, 2000}, {0, 0, 1080, 100}, false, {0, 0, 1080, 2000}},
        {"at the top", {0, 0, 1080, 2000}, {0, 1900, 1080, 100}, true, {0, 0, 1080, 1860}},
        {"clear below the safe area", {0, 300, 1080, 1700}, {0, 0, 1080, 100}, true, {0, 300, 1080, 1700}},
    };
    for (const Case& c : cases) {
        auto safe = std::make_shared<FixedSafeArea>();
        safe->Area = c.Safe;
        auto banner = std::make_shared<ManualBanner>();
        // The banner is always loaded here, so Enabled alone decides whether it is visible.
        banner->Enabled = c.Visible;
        banner->Loaded = true;
        banner->Place = c.Banner;
        // Half a canvas unit per pixel: the 20-unit gap is 40 pixels.
        SafeAreaBannerDecorator decorated(safe, banner, [] { return 0.5f; });
        EXPECT_EQ(decorated.GetSafeAreaInPixels(), c.Expected) << c.Name;
    }
}

// The markers' world: a container that injects the trees the engine builds.
class BannerMarkersTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Container.Bind<LocationBannerCondition>().FromInstance(m_Location);
        m_Container.Bind<BannerController>().FromInstance(m_Controller);
        m_Container.Bind<BannerHandlersDispatcher>().FromInstance(m_Dispatcher);
        m_Container.Bind<IBanner>().FromInstance(m_Banner);
        // The injector resolves the markers' collaborators from the bindings above, so the markers
        // work on the same instances the tests inspect.
        m_Engine.SetInjector(ProjectUtils::MakeComponentInjector(m_Container));
        // With loading out of the way, visibility follows the controller's decision directly.
        m_Banner->Loaded = true;
    }
    engine::GameObject* Object(const std::string& name) {
        return m_Engine.GetScenes().GetActiveScene().CreateObject(name);
    }
    // Adds the component first and injects it afterwards, so on an active object the marker is
    // already active when its collaborators arrive. The injector is called without a check because
    // SetUp has set one.
    template <class T>
    T* AddInjected(engine::GameObject& object) {
        T* marker = object.AddComponent<T>();
        m_Engine.GetInjector()(*marker);
        return marker;
    }

    di::Container m_Container;
    engine::Engine m_Engine;
    std::shared_ptr<LocationBannerCondition> m_Location = std::make_shared<LocationBannerCondition>();
    std::shared_ptr<ManualBanner> m_Banner = std::make_shared<ManualBanner>();
    std::shared_ptr<BannerHandlersDispatcher> m_Dispatcher = std::make_shared<BannerHandlersDispatcher>();
    // Declared last because its initializer uses the banner, the dispatcher and the location, and
    // members are initialized in order of declaration. The location is its only condition, so the
    // markers alone decide.
    std::shared_ptr<BannerController> m_Controller = std::make_shared<BannerController>(
        m_Banner, m_Dispatcher, std::vector<std::shared_ptr<IBannerCondition>>{m_Location});
};

TEST_F(BannerMarkersTest, EachActiveMarkerCountsOnceWhetherInjectedBeforeOrAfterItsActivation) {
    engine::GameObject* scene = Object("Scene");
    AddInjected<BannerEnableInSceneBehaviour>(*scene);
    EXPECT_TRUE(m_Location->IsBannerEnabledInScene());
    EXPECT_TRUE(m_Banner->IsVisible()) << "the marker asks the controller at once";

    engine::GameObject* layer = Object("Layer");
    // Deactivated before the marker is added, the reverse of the scene's case: here injection
    // comes first and activation later.
    layer->SetActive(false);
    AddInjected<BannerDisableOnLayerBehaviour>(*layer);
    EXPECT_FALSE(m_Location->IsBannerDisabledOnLayer()) << "inactive: not counted yet";
    layer->SetActive(true);
    EXPECT_FALSE(m_Banner->IsVisible());
    layer->SetActive(false);
    // The repeated deactivation must not take the marker off the count a second time.
    layer->SetActive(false);
    EXPECT_TRUE(m_Location->CouldShowBanner()) << "counted off once";
    EXPECT_TRUE(m_Banner->IsVisible());

    engine::GameObject* dialog = Object("Dialog");
    AddInjected<BannerDisableInDialogBehaviour>(*dialog);
    // Injects the same marker again while it is active. Had that raised the count to 2, the single
    // deactivation below would leave 1 and the dialog would still block the banner.
    m_Engine.GetInjector()(*dialog->GetComponent<BannerDisableInDialogBehaviour>());
    EXPECT_TRUE(m_Location->IsBannerDisabledInDialog());
    dialog->SetActive(false);
    EXPECT_FALSE(m_Location->IsBannerDisabledInDialog()) << "a second injection did not count twice";
}

TEST_F(BannerMarkersTest, TheBannersPlaceIsCoveredWhileItIsVisible) {
    engine::GameObject* screen = Object("Screen");
    engine::GameObject* target = screen->CreateChild("Place");
    auto* behaviour = screen->AddComponent<BannerBehaviour>();
    // Set before the injection, because the behaviour applies the banner's state to its target as
    // soon as it is injected.
    behaviour->m_Target = &target->GetRectTransform();
    m_Engine.GetInjector()(*behaviour);
    EXPECT_FALSE(target->IsActiveSelf()) << "the banner is not enabled yet";

    // This marker lets the controller enable the loaded banner, and the visibility report reaches
    // the behaviour, which shows the target and gives it the banner's height of 100.
    AddInjected<BannerEnableInSceneBehaviour>(*Object("Scene"));
    EXPECT_TRUE(target->IsActiveSelf());
    EXPECT_EQ(target->GetRectTransform().GetSizeDelta().Y, 100.0f);
    // Deactivating the parent leaves the target's own flag alone, so IsActiveSelf still shows what
    // the behaviour last set.
    screen->SetActive(false);
    m_Banner->Loaded = false;
    // The controller does report the banner as hidden here, but the inactive behaviour misses it,
    // so the target keeps its old state until the screen is active again.
    m_Controller->UpdateState();
    EXPECT_TRUE(target->IsActiveSelf()) << "a disabled behaviour hears nothing";
    screen->SetActive(true);
    EXPECT_FALSE(target->IsActiveSelf()) << "it reads the banner again when enabled";
}

}  // namespace
}  // namespace Ads
