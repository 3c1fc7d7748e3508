/*
 * Checks the yacht view's arithmetic through its static functions and its behaviours by ticking a
 * small engine world, then the section menu, the cooldown button and the making of models from a
 * bundle. The menu tests share a fixture that builds a container, a collection guard and three
 * tabs around hand-written fakes, whose public flags a test flips before it asks the menu to
 * update. Objects that need their fields set first are mostly put together inactive and switched
 * on afterwards.
 */
#include "collections/yacht/YachtView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/cars/testing/CarsFixtures.h"
#include "collections/yacht/CollectionSectionMenu.h"
#include "collections/yacht/YachtScene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/scene/layers/LayersManager.h"
#include "shell/scene/testing/SceneWorld.h"

namespace GameCollection {
namespace {

TEST(YachtBackgroundTest, APortraitScreenKeepsItsSizeAndAWideOneGrows) {
    struct Case {
        float Aspect;
        float Scale;
    };
    // 0.40 is under the target aspect and returns 1 at once. 0.5 is over it, but the formula gives
    // 0.887 and is held at 1. 0.75 gives 1.3306, the one case that grows.
    for (const Case c : {Case{0.40f, 1.0f}, Case{0.5f, 1.0f}, Case{0.75f, 1.3306f}}) {
        EXPECT_NEAR(YachtBackgroundScaleBehaviour::ScaleFor(c.Aspect), c.Scale, 1e-3) << c.Aspect;
    }
    GameView::Testing::ScreenWorld world;
    // 600 by 800 is the aspect 0.75 again, this time taken from the canvas by the behaviour's own
    // update.
    world.Engine->SetCanvasSize({600.0f, 800.0f});
    engine::GameObject* root = world.Engine->GetScenes().GetActiveScene().CreateObject("Background");
    auto* background = root->AddComponent<YachtBackgroundScaleBehaviour>();
    background->Target = &root->CreateChild("Picture")->GetRectTransform();
    world.Tick();
    EXPECT_NEAR(background->Target->GetLocalScale().X, 0.75f * 0.82f / 0.46220303f, 1e-3);
}

// Follows one drag from start to finish: turning, held by the press, moved by the drag, still held
// after the release, then turning again. The handlers are called directly, so no hit testing is
// involved.
TEST(YachtRotateTest, ADragTurnsTheYachtBackByThePointsOverTheSensitivityThenItTurnsByItselfAgain) {
    GameView::Testing::ScreenWorld world;
    engine::GameObject* root = world.Engine->GetScenes().GetActiveScene().CreateObject("Yacht");
    root->AddComponent<engine::widgets::Image>();
    root->GetRectTransform().SetSizeDelta({390.0f, 844.0f});
    auto* stand = root->AddComponent<YachtTurntableBehaviour>();
    auto* rotate = root->AddComponent<YachtRotateBehaviour>();
    rotate->Turntable = stand;
    rotate->Sensitivity = 2.0f;
    // The stand was not yet assigned when the component was added, so an enable at that point had
    // nothing to play. Switching it off and on runs OnEnable again with the stand in place.
    rotate->SetEnabled(false);
    rotate->SetEnabled(true);
    EXPECT_TRUE(stand->IsPlaying()) << "turning from the start";
    world.TickSeconds(1.0f);
    const float before = stand->GetAngle();
    // One second at 360 / 20 degrees a second is 18. The tolerance of half a degree is about 0.03
    // seconds of turning.
    EXPECT_NEAR(before, 18.0f, 0.5f) << "a turn every twenty seconds";

    engine::widgets::PointerEventData press;
    press.Position = {100.0f, 400.0f};
    // The drag is measured from PressPosition, so it must be set; the copy made for the drag below
    // keeps it while Position moves on.
    press.PressPosition = press.Position;
    rotate->OnPointerDown(press);
    EXPECT_FALSE(stand->IsPlaying());
    engine::widgets::PointerEventData drag = press;
    drag.Position = {200.0f, 400.0f};
    rotate->OnDrag(drag);
    // The finger went 100 points to the right, and at 2 points per degree that takes 50 degrees
    // off the angle held at the press.
    EXPECT_FLOAT_EQ(stand->GetAngle(), before - 50.0f);
    rotate->OnPointerUp(drag);
    // 0.9 seconds is short of the one-second delay; the 0.2 added below brings it to 1.1 and past
    // the end.
    world.TickSeconds(0.9f);
    EXPECT_FALSE(stand->IsPlaying()) << "held a second after the release";
    EXPECT_FLOAT_EQ(stand->GetAngle(), before - 50.0f);
    world.TickSeconds(0.2f);
    EXPECT_TRUE(stand->IsPlaying());
}

TEST(YachtPicturesTest, ThePictureShownIsTheOneNearestTheStandsAngle) {
    struct Case {
        float Degrees;
        std::size_t Frame;
    };
    // Each of the 16 frames covers 22.5 degrees, centred on its own angle, so the change from
    // frame 0 to 1 lies at 11.25, between the 10 and 12 tried here. 355 wraps forward to 0, -22.5
    // wraps back to the last frame, and two whole turns plus 45 count as 45.
    for (const Case c : {Case{0.0f, 0}, Case{10.0f, 0}, Case{12.0f, 1}, Case{90.0f, 4}, Case{355.0f, 0},
                         Case{-22.5f, 15}, Case{720.0f + 45.0f, 2}}) {
        EXPECT_EQ(AnglePictureStripBehaviour::FrameOf(c.Degrees, 16), c.Frame) << c.Degrees;
    }
    // An empty strip must give 0 rather than take a remainder by zero.
    EXPECT_EQ(AnglePictureStripBehaviour::FrameOf(45.0f, 0), 0u);
}

// The garage and yacht scenes as the menu's transfer sees them.
class MenuScenes final : public ICollectionScenes {
public:
    bool IsGarageSceneOpened() const override { return false; }
    bool IsYachtSceneOpened() const override { return Yacht; }
    // Completes within the call, so whatever waits for the game scene goes on at once.
    void OpenGameScene(Completion completion) override { completion(); }
    void OpenGarageScene() override {}
    void OpenYachtScene() override { ++YachtOpened; }
    bool IsResourcesAvailable() const override { return Available; }
    // Counts the request and drops the completion, so nothing that waits for the dialog ever goes
    // on in these tests.
    void OpenLoadingDialog(Completion) override { ++Loading; }

    bool Yacht = false;
    bool Available = false;
    int YachtOpened = 0;
    int Loading = 0;
};

// Reports the yacht as collected on demand and every other category as not collected.
class MenuCollection final : public ISimpleCollection {
public:
    bool IsAnyCollected(SimpleItemCategory category) const override {
        return category == SimpleItemCategory::Yacht && YachtCollected;
    }
    bool YachtCollected = false;
};

// Answers from two flags: one for the yacht, and House for every other category.
// SetShowPossibility is ignored, so only a test can change an answer.
class MenuShowGuard final : public IShowGuard {
public:
    bool IsShouldBeShown(SimpleItemCategory category) const override {
        return category == SimpleItemCategory::Yacht ? Yacht : House;
    }
    void SetShowPossibility(SimpleItemCategory, bool) override {}
    bool House = true;
    bool Yacht = false;
};

// Stands in for the real template of a layer: opening one needs something registered under its
// path, and a bare image is enough.
void MenuLayer(engine::GameObject& root) {
    root.AddComponent<engine::widgets::Image>();
}

// Holds a built world, the fakes and a menu with three tabs. The fakes are shared with the guard
// and the menu by pointer, so a test changes a flag and calls UpdateView to see the effect.
class SectionMenuTest : public testing::Test {
protected:
    SectionMenuTest() {
        for (const auto layer : {GameView::GameLayer::CarsCollection, GameView::GameLayer::HouseCollection}) {
            World.Engine->GetTemplates().Register(GameView::GameLayerFactory::PathOf(layer), &MenuLayer);
        }
        World.InstallScene();
        // Everything is bound before Build; the same Scenes and Cars objects stay in the fixture,
        // so tests can set and read them directly.
        World.Container.Bind<ICollectionScenes>().FromInstance(Scenes);
        World.Container.Bind<CarsCollection>().FromInstance(Cars);
        World.Container.Bind<CarsUpgradeInfo>().AsSingle();
        World.Container.Bind<FocusedItemInfo>().AsSingle();
        World.Container.Bind<Transfer>().AsSingle();
        World.Build();
        World.Tick();
        const auto jobs = Testing::Jobs({{"Job1", 1}, {"Job2", 0}});
        const auto unlock = std::make_shared<CarsUnlockInfo>(jobs, Cars);
        // Made by hand instead of by the container, so that it asks the fixture's own Collection
        // and Showing.
        Guard = std::make_shared<CollectionGuard>(
            Cars,
            std::make_shared<BuyStatusManager>(std::make_shared<GameCore::BestJobInfo>(jobs), unlock,
                                               std::make_shared<CarsUpgradeInfo>(Cars),
                                               std::make_shared<BuyStatusSettings>()),
            di::Optional<ISimpleCollection>(Collection), std::vector<std::shared_ptr<IShowGuard>>{Showing});

        engine::GameObject* root = World.Engine->GetScenes().GetActiveScene().CreateObject("Menu");
        // Kept inactive until the tabs, the item's parts and Init are all in place, so that the
        // menu doesn't come alive half set up.
        root->SetActive(false);
        Group = root->AddComponent<ProjectUtils::ToggleGroupBehaviour>();
        // The order fixes the indexes used by Shows and OnActivate: 0 for the cars, 1 for the
        // house, 2 for the yacht.
        for (const char* name : {"Cars", "House", "Yacht"}) {
            engine::GameObject* tab = root->CreateChild(name);
            tab->GetRectTransform().SetSizeDelta({100.0f, 40.0f});
            Group->m_Toggles.push_back(tab->AddComponent<engine::widgets::Toggle>());
        }
        // The yacht's tab has its parts; the others are bare toggles.
        engine::GameObject* yacht = Group->m_Toggles[2]->GetGameObject().CreateChild("Parts");
        Tab = Group->m_Toggles[2]->GetGameObject().AddComponent<CollectionSectionMenuItemBehaviour>();
        Tab->Icon = yacht->CreateChild("Icon");
        Tab->Lock = yacht->CreateChild("Lock");
        Tab->Badge = yacht->CreateChild("Badge");
        Tab->Button = Group->m_Toggles[2];
        Menu = root->AddComponent<CollectionSectionMenuBehaviour>();
        Menu->Toggles = Group;
        Menu->Init(World.Container.Resolve<Transfer>(), Guard, di::Optional<ISimpleCollection>(Collection));
        root->SetActive(true);
        World.Tick();
    }

    bool Shows(int tab) const { return Group->m_Toggles[tab]->GetGameObject().IsActiveSelf(); }

    GameView::Testing::SceneWorld World;
    // The initialisers run before the constructor's body, which binds these objects and hands them
    // to the guard. The pointers further down are filled in by that body.
    std::shared_ptr<MenuScenes> Scenes = std::make_shared<MenuScenes>();
    std::shared_ptr<CarsCollection> Cars = Testing::SmallCollection();
    std::shared_ptr<MenuCollection> Collection = std::make_shared<MenuCollection>();
    std::shared_ptr<MenuShowGuard> Showing = std::make_shared<MenuShowGuard>();
    std::shared_ptr<CollectionGuard> Guard;
    ProjectUtils::ToggleGroupBehaviour* Group = nullptr;
    CollectionSectionMenuItemBehaviour* Tab = nullptr;
    CollectionSectionMenuBehaviour* Menu = nullptr;
};

TEST_F(SectionMenuTest, TheYachtTabShowsWhileAllowedOrCollectedAndKeepsItsLockUntilCollected) {
    struct Case {
        const char* Name;
        bool Allowed, Collected;
        bool Icon, Lock, Tappable;
    };
    // The icon shows and the tab can be tapped as soon as the yacht is either allowed or
    // collected, but only collecting it removes the lock. An allowed yacht therefore has both its
    // icon and its lock.
    const Case cases[] = {
        {"neither", false, false, false, true, false},
        {"allowed", true, false, true, true, true},
        {"collected", false, true, true, false, true},
    };
    for (const Case& c : cases) {
        // All rows use one menu, so each update must also undo what the row before it left: the
        // last has to hide the lock that the second showed.
        Showing->Yacht = c.Allowed;
        Collection->YachtCollected = c.Collected;
        Menu->UpdateView(false);
        EXPECT_EQ(Tab->Icon->IsActiveSelf(), c.Icon) << c.Name;
        EXPECT_EQ(Tab->Lock->IsActiveSelf(), c.Lock) << c.Name;
        // The badge is expected exactly where the lock is not, so the table needs no column for
        // it.
        EXPECT_EQ(Tab->Badge->IsActiveSelf(), !c.Lock) << c.Name;
        EXPECT_EQ(Tab->Button->GetInteractable(), c.Tappable) << c.Name;
    }
}

// Here the tab's own object is switched, as there are no parts to switch. For the house both
// conditions are tried: shown but shut, shown and open, then open but not shown.
TEST_F(SectionMenuTest, ATabWithoutItsPartsShowsOnlyWhenShownAndOpen) {
    Menu->UpdateView(false);
    EXPECT_TRUE(Shows(0)) << "the first car can be had";
    EXPECT_FALSE(Shows(1)) << "the houses are shown but shut";
    Guard->UnlockHouseCollection();
    Menu->UpdateView(false);
    EXPECT_TRUE(Shows(1));
    // The collection stays unlocked, so only the show guard's answer can hide the tab now.
    Showing->House = false;
    Menu->UpdateView(false);
    EXPECT_FALSE(Shows(1)) << "open but not to be shown";
}

TEST_F(SectionMenuTest, TheTabsMarkTheCollectionOnScreenAndTheYachtSnapsBackWhileItsArtLoads) {
    Menu->OnActivate(0);
    ASSERT_EQ(World.Container.Resolve<GameView::LayersManager>()->GetCurrentLayer(),
              GameView::GameLayer::CarsCollection);
    // Puts the cars' toggle on to match the layer, which gives the yacht's tab a section to snap
    // back to.
    Menu->MarkCurrentSection();
    EXPECT_EQ(Group->ActiveToggleIndex(), 0);

    // Available is still false, so turning the toggle on asks for the loading dialog, and the
    // selection must not stay on the yacht.
    Group->m_Toggles[2]->SetIsOn(true);
    EXPECT_EQ(Scenes->Loading, 1) << "the art's loading dialog instead";
    EXPECT_EQ(Group->ActiveToggleIndex(), 0) << "back on the cars";

    Menu->OnActivate(1);
    Menu->MarkCurrentSection();
    EXPECT_EQ(Group->ActiveToggleIndex(), 1);
    // With the art there, the same tab opens the yacht scene; the fake only counts the call.
    Scenes->Available = true;
    Menu->OnActivate(2);
    EXPECT_EQ(Scenes->YachtOpened, 1);
}

TEST(CooldownButtonTest, TheTimeLeftIsTheSpansConstantForm) {
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    struct Case {
        platform::TimeSpan Span;
        const char* Text;
    };
    // Days appear only when there are some, so 25 hours become 1 day and 1 hour. A fraction
    // appears only when it isn't zero and has seven digits: 15 units of 100 nanoseconds are
    // 0.0000015 seconds. A negative span has one sign in front, so minus 90 seconds is minus 1
    // minute 30.
    const Case cases[] = {
        {platform::TimeSpan::zero(), "00:00:00"},
        {seconds(59), "00:00:59"},
        {hours(25) + minutes(2) + seconds(3), "1.01:02:03"},
        {platform::TimeSpan(15), "00:00:00.0000015"},
        {-seconds(90), "-00:01:30"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CooldownButtonBehaviour::FormatConstant(c.Span), c.Text);
    }
}

// Server time moves by hand and frame time by ticks, so the test decides separately when the
// upgrade is over and when the button gets to notice it.
TEST(CooldownButtonTest, TheButtonShowsWhileTheUpgradeRunsAndHidesOnTheTickThatReachesZero) {
    GameView::Testing::ScreenWorld world;
    const auto time = std::make_shared<Testing::ManualServerTime>();
    const auto cooldown = std::make_shared<CarCooldown>(std::make_shared<CarServerTimer>(time));
    engine::GameObject* root = world.Engine->GetScenes().GetActiveScene().CreateObject("Button");
    root->SetActive(false);
    auto* button = root->AddComponent<CooldownButtonBehaviour>();
    button->Init(cooldown);
    button->ActiveObject = root->CreateChild("Active");
    button->Timer = root->AddComponent<ProjectUtils::TimerBehaviour>();
    button->Label = root->CreateChild("Label")->AddComponent<engine::widgets::Text>();
    int ends = 0;
    button->TimerEndEvent.AddListener([&ends] { ++ends; });
    root->SetActive(true);
    EXPECT_FALSE(button->ActiveObject->IsActiveSelf()) << "no upgrade runs";

    cooldown->Start(std::chrono::seconds(3));
    // Called directly so that the started cooldown shows without waiting for a tick.
    button->UpdateView(false);
    EXPECT_TRUE(button->ActiveObject->IsActiveSelf());
    EXPECT_EQ(button->Label->GetText(), "00:00:03");
    // All 3 seconds of the upgrade have now passed on the server's clock; the ticks that follow
    // let the button's timer find that out.
    time->Advance(3);
    world.TickSeconds(1.5f);
    EXPECT_FALSE(button->ActiveObject->IsActiveSelf());
    EXPECT_EQ(button->Label->GetText(), "00:00:00");
    // The end is announced once, although the ticks may run on past it.
    EXPECT_EQ(ends, 1);
}

// A bundle of yacht pictures taken every 90 degrees, and no water.
class YachtArt final : public IArtTemplates {
public:
    std::string LoadTemplate(std::string_view name) const override {
        // An empty path is how a bundle says it lacks a model, and the creating behaviour then
        // leaves the place holder empty.
        return name == "Yacht" ? std::string(YachtModelTemplates::YachtPath) : std::string();
    }
    std::optional<std::string> LoadSprite(std::string_view name) const override {
        // The strip asks for numbers from 0 upward, so the refusal of Yacht_4 ends its loading at
        // four frames.
        for (const char* frame : {"Yacht_0", "Yacht_1", "Yacht_2", "Yacht_3"}) {
            if (name == frame) {
                return "Bundle/" + std::string(name);
            }
        }
        return std::nullopt;
    }
};

TEST(YachtModelsTest, TheBundlesYachtIsMadeUnderItsPlaceAndShowsThePictureOfTheStandsAngle) {
    GameView::Testing::SceneWorld world;
    YachtModelTemplates::Register(world.Engine->GetTemplates());
    world.Container.Bind<IArtTemplates>().FromInstance(std::make_shared<YachtArt>());
    world.Build();
    engine::GameObject* stand = world.Engine->GetScenes().GetActiveScene().CreateObject("Stand");
    stand->SetActive(false);
    auto* turntable = stand->AddComponent<YachtTurntableBehaviour>();
    auto* models = stand->AddComponent<YachtModelCreatingBehaviour>();
    models->YachtPlaceholder = stand->CreateChild("Yacht");
    models->WaterPlaceholder = stand->CreateChild("Water");
    // Injection hands over the art and the factory and must come before the stand is switched on:
    // the models are made once, in Start, and without these two nothing would be made.
    models->InjectFrom(world.Container);
    stand->SetActive(true);
    // The stand isn't playing, so the angle stays put. With four frames, 95 / 90 is 1.06 and
    // rounds to frame 1.
    turntable->SetAngle(95.0f);
    world.Tick(2);
    ASSERT_EQ(models->YachtPlaceholder->GetChildCount(), 1);
    EXPECT_EQ(models->WaterPlaceholder->GetChildCount(), 0) << "the bundle has no water";
    auto* strip = models->YachtPlaceholder->GetChild(0)->GetComponent<AnglePictureStripBehaviour>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Frames.size(), 4u);
    EXPECT_EQ(strip->Picture->GetSprite(), "Bundle/Yacht_1");
}

}  // namespace
}  // namespace GameCollection
