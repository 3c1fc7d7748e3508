#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/guards/Guard.h"
#include "core/guards/GuardStub.h"
#include "core/guards/GuardsInstaller.h"
#include "core/guards/IGuard.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/UpdateDispatcher.h"
#include "shell/guards/unlock/FixedGuardUnlockInfo.h"
#include "shell/guards/unlock/GuardUnlockInfo.h"
#include "shell/guards/unlock/IGuardUnlockInfo.h"
#include "shell/guards/views/GuardStateBehaviour.h"
#include "shell/hints/HintsLayerTemplate.h"
#include "shell/hints/PopUpHintInstaller.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/navigation/GameNavigator.h"
#include "shell/navigation/GameNavigatorConnectorBehaviour.h"
#include "shell/navigation/GameNavigatorInstaller.h"
#include "shell/navigation/InventoryGameLocation.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/scene/layers/WelfareLayerFactory.h"
#include "shell/scene/testing/SceneWorld.h"
#include "ui/items/layers/BottomNavigationTemplate.h"

namespace GameView {
namespace {

using engine::GameObject;

// Both paths follow from where SetUp puts the templates: the bar goes into the content's Bottom
// slot under the main view, the back button into OverLayers directly under the canvas, so hiding
// the main view does not hide it.
constexpr const char* Bar = "Canvas/MainView/Bottom/BottomNavigation";
constexpr const char* Back = "Canvas/LayersBackButton/Button";

// The layer and the section each location asked for.
class RecordingNavigator final : public IGameLayerNavigator {
public:
    // Slots is not listed, so the slot machine test looks at the manager's current layer and not
    // at these records.
    std::vector<GameLayer> GetLayers() const override {
        return {GameLayer::Inventory, GameLayer::Job, GameLayer::Marital, GameLayer::Health,
                GameLayer::Happiness};
    }
    void OpenLocation(engine::RectTransform& transform, GameLayerState,
                      const GameLocation& location) override {
        // The three vectors grow together, one entry per opened location, so the same index in
        // each describes the same opening.
        Layers.push_back(location.Layer());
        const auto* inventory = dynamic_cast<const InventoryGameLocation*>(&location);
        // A location that is not an inventory one has no section and is recorded as nullopt, which
        // is what the Job and Marital cases expect.
        Sections.push_back(inventory ? std::optional<std::string>(inventory->Section()) : std::nullopt);
        Objects.push_back(&transform.GetGameObject());
    }
    std::vector<GameLayer> Layers;
    std::vector<std::optional<std::string>> Sections;
    std::vector<GameObject*> Objects;
};

// Stands in for the real layer prefabs. Anchors at opposite corners with a zero size delta make
// the object exactly as large as its parent.
void FullScreenLayer(GameObject& root) {
    root.GetRectTransform().SetAnchorMin({0.0f, 0.0f});
    root.GetRectTransform().SetAnchorMax({1.0f, 1.0f});
    root.GetRectTransform().SetSizeDelta({0.0f, 0.0f});
    // Catches every press, as a real layer's panel does.
    root.AddComponent<engine::widgets::Image>();
}

struct Rect {
    float Left, Bottom, Right, Top;
};

// Corner 0 supplies the left and bottom edges and corner 2 the right and top ones. Two opposite
// corners are enough because the objects measured here are not rotated.
Rect WorldRect(GameObject& object) {
    const auto corners = object.GetRectTransform().GetWorldCorners();
    return {corners[0].X, corners[0].Y, corners[2].X, corners[2].Y};
}

// Shut until the test opens it.
class SwitchGuard final : public GameCore::IGuard {
public:
    explicit SwitchGuard(std::string tag) : m_Tag(std::move(tag)) {}
    const std::string& Tag() const override { return m_Tag; }
    bool IsAvailable() const override { return Open; }
    // A plain flag that tells nobody when it changes: a test that flips it and wants the lock
    // redrawn must also post to the dispatcher and tick.
    bool Open = false;

private:
    std::string m_Tag;
};

class BottomNavigationTest : public ::testing::Test {
protected:
    // The order matters: guards, hints, templates and the navigator are in place before the scene
    // is built, because building it creates the bar, whose buttons look for them.
    void SetUp() override {
        // Every guarded button is open but food, which opens when the test says.
        for (const auto& row : BottomNavigationTemplate::Buttons()) {
            // The loop also binds guards for Health and Happiness, though their buttons are
            // connected without one.
            for (const auto& entry : row) {
                if (entry.Name != "Food") {
                    World.Container.Bind<GameCore::IGuard>().FromInstance(
                        std::make_shared<GameCore::GuardStub>(std::string(entry.Name)));
                }
            }
        }
        // The fixture keeps this same pointer, so setting Open in a test changes what the bound
        // guard answers.
        World.Container.Bind<GameCore::IGuard>().FromInstance(FoodGuard);
        World.Container.Bind<IGuardUnlockInfo>().FromInstance(std::make_shared<FixedGuardUnlockInfo>(
            "Food", LocalizationUtils::LocalizedString(World.Localization, "GUI/FoodGuardMsg")));
        World.Table->Set("GUI/FoodGuardMsg", "Food opens when you become Courier");
        GameCore::GuardsInstaller::BindGuard(World.Container);
        World.Container.Bind<GuardUnlockInfo>().AsSingle();
        HintsLayerTemplate::Register(World.Engine->GetTemplates());
        World.Container.Install<PopUpHintInstaller>();
        // Four templates cover every layer the bar opens: Health and Happiness share the welfare
        // one, and the five item categories share the inventory one.
        for (const char* path :
             {"Prefabs/JobLayer", "Prefabs/InventoryLayer", "Prefabs/MaritalLayer", "Prefabs/WelfareLayer"}) {
            World.Engine->GetTemplates().Register(path, &FullScreenLayer);
        }
        // The bar has no button for the slots, but one test opens them through the manager, so
        // they need a template too.
        World.Engine->GetTemplates().Register(GameLayerFactory::PathOf(GameLayer::Slots), &FullScreenLayer);
        World.Table->Set("GUI/NavJob", "Job");
        World.Table->Set("GUI/NavBack", "Back");
        World.Container.Bind<IGameLayerNavigator>().FromInstance(Navigator);
        World.InstallScene();
        World.Container.Install<GameNavigatorInstaller>();
        BottomNavigationTemplate::Register(World.Engine->GetTemplates());
        // The two slots must be filled before Build, which creates the scene from them.
        World.Content.Bottom = BottomNavigationTemplate::Path;
        World.Content.OverLayers = BottomNavigationTemplate::BackPath;
        World.Build();
        World.Tick();
        Manager = World.Container.Resolve<LayersManager>();
    }

    // Presses the middle of the object's rectangle and does not call its click handler, so
    // anything that covers the button takes the tap, as it would on a screen. The assertion leaves
    // only this helper when the object is missing; the calling test goes on.
    void Tap(const std::string& path) {
        GameObject* object = World.Find(path);
        ASSERT_NE(object, nullptr) << path;
        const Rect r = WorldRect(*object);
        World.TapAt((r.Left + r.Right) / 2.0f, (r.Bottom + r.Top) / 2.0f);
    }
    GameObject* MainView() { return World.Find("Canvas/MainView"); }
    // The button exists from the start and is merely inactive, so the lookup finds it before any
    // layer has been opened.
    bool BackShown() { return World.Find(Back)->IsActiveInHierarchy(); }

    Testing::SceneWorld World;
    std::shared_ptr<RecordingNavigator> Navigator = std::make_shared<RecordingNavigator>();
    std::shared_ptr<SwitchGuard> FoodGuard = std::make_shared<SwitchGuard>("Food");
    std::shared_ptr<LayersManager> Manager;
};

// A shut category wears its lock and explains it; once its guard opens, the next update takes the
// lock off and the tap opens the category. The welfare buttons carry no guard at all.
TEST_F(BottomNavigationTest, AShutCategoryShowsItsLockAndExplainsItUntilItsGuardOpens) {
    // Three cases side by side: Food has a visible lock, Job has a lock object that is switched
    // off because its guard is open, and Health has no lock object at all because an unguarded
    // button never creates one.
    GameObject* food = World.Find(std::string(Bar) + "/Food");
    ASSERT_NE(food->Find("Lock"), nullptr);
    EXPECT_TRUE(food->Find("Lock")->IsActiveSelf());
    EXPECT_FALSE(World.Find(std::string(Bar) + "/Job/Lock")->IsActiveSelf());
    EXPECT_EQ(World.Find(std::string(Bar) + "/Health/Lock"), nullptr);

    Tap(std::string(Bar) + "/Food");
    EXPECT_TRUE(Navigator->Layers.empty()) << "a shut category does not open";
    auto hints = World.Container.Resolve<PopUpHintManager>();
    ASSERT_TRUE(hints->IsVisible());
    EXPECT_EQ(World.Find("Canvas/HintsLayer/PopUpHint/Panel/Label")
                  ->GetComponent<engine::widgets::Text>()
                  ->GetText(),
              "Food opens when you become Courier");
    // Hidden here so that the last check of the test means something: a visible hint there could
    // only come from the second tap.
    hints->Hide();

    FoodGuard->Open = true;
    // Changing the flag raises no event, so the update is posted by hand and the tick after it
    // lets the button refresh its lock.
    World.Dispatcher->Post();
    World.Tick();
    EXPECT_FALSE(food->Find("Lock")->IsActiveSelf());
    Tap(std::string(Bar) + "/Food");
    ASSERT_EQ(Navigator->Layers.size(), 1u);
    EXPECT_EQ(Navigator->Sections.back(), std::optional<std::string>("Food"));
    EXPECT_FALSE(hints->IsVisible());
}

TEST_F(BottomNavigationTest, EveryButtonOpensItsLayerAndBackReturnsToTheMainView) {
    struct Case {
        const char* Button;
        GameLayer Layer;
        std::optional<std::string> Section;
        const char* Object;
    };
    // The order is part of the test: Health and Happiness are the fourth and fifth cases, and the
    // check after the loop compares the recorded objects 3 and 4.
    const std::vector<Case> cases{
        {"Job", GameLayer::Job, std::nullopt, "JobLayer"},
        {"Education", GameLayer::Inventory, "Education", "InventoryLayer"},
        {"Marital", GameLayer::Marital, std::nullopt, "MaritalLayer"},
        {"Health", GameLayer::Health, "Health", "WelfareLayer"},
        {"Happiness", GameLayer::Happiness, "Happiness", "WelfareLayer"},
        {"Food", GameLayer::Inventory, "Food", "InventoryLayer"},
        {"Accommodation", GameLayer::Inventory, "Accommodation", "InventoryLayer"},
        {"Clothes", GameLayer::Inventory, "Clothes", "InventoryLayer"},
        {"Transport", GameLayer::Inventory, "Transport", "InventoryLayer"},
    };
    // A shut Food button would only explain its lock, and the count check in its case would fail.
    FoodGuard->Open = true;
    EXPECT_FALSE(BackShown());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Button);
        // Comparing with the count before the tap shows that one tap opens exactly one location.
        // It is an assertion because the calls to back() below need a recorded entry.
        const std::size_t before = Navigator->Layers.size();
        Tap(std::string(Bar) + "/" + c.Button);
        ASSERT_EQ(Navigator->Layers.size(), before + 1);
        EXPECT_EQ(Navigator->Layers.back(), c.Layer);
        EXPECT_EQ(Navigator->Sections.back(), c.Section);
        EXPECT_EQ(Manager->GetCurrentLayer(), c.Layer);
        GameObject* layer = Navigator->Objects.back();
        EXPECT_EQ(layer->GetName(), c.Object);
        EXPECT_EQ(layer->GetParent(), World.Find("Canvas/Layers"));

        // Gives the fade time to end. The main view is expected to be off only after it, when the
        // layer covers the screen.
        World.TickSeconds(0.3f);
        EXPECT_TRUE(layer->IsActiveInHierarchy());
        EXPECT_FALSE(MainView()->IsActiveSelf());
        // The layer covers the whole screen; the back button is drawn over it.
        EXPECT_TRUE(BackShown());

        // The two sides change at different times: the current layer is cleared and the main view
        // is on again right after the tap, while the closed layer is expected to be inactive only
        // after the next 0.3 seconds.
        Tap(Back);
        EXPECT_EQ(Manager->GetCurrentLayer(), std::nullopt);
        EXPECT_TRUE(MainView()->IsActiveSelf());
        World.TickSeconds(0.3f);
        EXPECT_FALSE(layer->IsActiveSelf());
        EXPECT_FALSE(BackShown());
    }
    // Health and happiness were two objects of their one template.
    EXPECT_NE(Navigator->Objects[3], Navigator->Objects[4]);
}

// The slot machine has its own way out (it offers a waiting cash back first): no second Back.
TEST_F(BottomNavigationTest, TheSlotMachineShowsOnlyItsOwnWayOut) {
    // Opened through the manager, since the bar has no button for this layer.
    Manager->OpenLocation(GameLayer::Slots);
    World.TickSeconds(0.3f);
    ASSERT_EQ(Manager->GetCurrentLayer(), GameLayer::Slots);
    EXPECT_FALSE(BackShown());
    // Goes straight from the slots to another layer without the main view in between, so the back
    // button has to appear on a change of layer and not only on leaving the main view.
    Manager->OpenLocation(GameLayer::Job);
    World.TickSeconds(0.3f);
    EXPECT_TRUE(BackShown()) << "the other layers keep it";
}

TEST_F(BottomNavigationTest, TheBarFitsItsStripAndTheScreenWithoutOverlaps) {
    const Rect strip = WorldRect(*World.Find("Canvas/MainView/Bottom"));
    const Rect screen = WorldRect(*World.Find("Canvas"));
    // Pins the canvas to 390 by 844, the size for which the minimum sizes below are checked.
    EXPECT_FLOAT_EQ(screen.Right - screen.Left, 390.0f);
    EXPECT_FLOAT_EQ(screen.Top - screen.Bottom, 844.0f);
    // Holds the buttons already visited. Each new one is compared with these, so every pair is
    // checked once: nine buttons make 36 comparisons.
    std::vector<Rect> buttons;
    for (const auto& row : BottomNavigationTemplate::Buttons()) {
        for (const auto& entry : row) {
            SCOPED_TRACE(std::string(entry.Name));
            GameObject* button = World.Find(std::string(Bar) + "/" + std::string(entry.Name));
            ASSERT_NE(button, nullptr);
            const Rect r = WorldRect(*button);
            EXPECT_GE(r.Left, strip.Left);
            EXPECT_LE(r.Right, strip.Right);
            EXPECT_GE(r.Bottom, strip.Bottom);
            EXPECT_LE(r.Top, strip.Top);
            // Big enough for a thumb.
            EXPECT_GE(r.Right - r.Left, 44.0f);
            // With five buttons in a row, a strip 390 wide gives each 78, and the inset of 3 on
            // both sides leaves 72, well above the limit.
            EXPECT_GE(r.Top - r.Bottom, 44.0f);
            for (const Rect& other : buttons) {
                // Two rectangles are apart when one ends before the other begins on either axis.
                // Touching edges count as apart; the insets of 3 leave a gap of 6 between
                // neighbours.
                const bool apart = r.Right <= other.Left || other.Right <= r.Left || r.Top <= other.Bottom ||
                                   other.Top <= r.Bottom;
                EXPECT_TRUE(apart);
            }
            // Added only after the comparisons, or the button would be found to overlap itself.
            buttons.push_back(r);
            // Its icon and label lie inside it.
            for (const char* part : {"Icon", "Label"}) {
                const Rect p = WorldRect(*button->Find(part));
                EXPECT_GE(p.Left, r.Left);
                EXPECT_LE(p.Right, r.Right);
                EXPECT_GE(p.Bottom, r.Bottom);
                EXPECT_LE(p.Top, r.Top);
            }
        }
    }
    // Guards against a category silently dropping out of the table's bar rows, which the loops
    // above would not notice because they walk the same table.
    EXPECT_EQ(buttons.size(), 9u);
    EXPECT_EQ(World.Find(std::string(Bar) + "/Job/Label")->GetComponent<engine::widgets::Text>()->GetText(),
              "Job");

    const Rect back = WorldRect(*World.Find(Back));
    EXPECT_GE(back.Left, screen.Left);
    EXPECT_GE(back.Bottom, screen.Bottom);
    EXPECT_GE(back.Right - back.Left, 44.0f);
    // The back face is round: its caption's corners lie on it, so a longer word ("Zurück") stays
    // on the face instead of running off its edge.
    const Rect caption = WorldRect(*World.Find(std::string(Back) + "/Label"));
    // Worked through: size 64 and margin 14 put the centre at 46, 46 with radius 32. The caption
    // spans 22 to 70 across and 25 to 43 up, so its lower corners lie 24 to the side and 21 below
    // the centre, a distance of about 31.9. Lowering the caption by 1 gives about 32.6 and fails.
    const float centreX = (back.Left + back.Right) / 2.0f;
    const float centreY = (back.Bottom + back.Top) / 2.0f;
    const float radius = (back.Right - back.Left) / 2.0f;
    for (float x : {caption.Left, caption.Right}) {
        for (float y : {caption.Bottom, caption.Top}) {
            EXPECT_LE(std::hypot(x - centreX, y - centreY), radius) << x << ", " << y;
        }
    }
    // Pulls against the circle check: an inset of 8 leaves exactly 48 of the 64, an inset of 9
    // leaves 46 and fails here, and an inset of 7 pushes the lower corners off the face.
    EXPECT_GE(caption.Right - caption.Left, 48.0f) << "room for the word";
}

TEST_F(BottomNavigationTest, BackDuringTheFadeInClosesTheLayer) {
    Tap(std::string(Bar) + "/Job");
    // A single tick leaves the layer in the middle of its fade, and the back button must already
    // be there to be tapped.
    World.Tick();
    EXPECT_TRUE(BackShown());
    EXPECT_EQ(World.Find(std::string(Back) + "/Label")->GetComponent<engine::widgets::Text>()->GetText(),
              "Back");
    Tap(Back);
    EXPECT_EQ(Manager->GetCurrentLayer(), std::nullopt);
    // Long enough for an interrupted fade-in to do harm if it kept running: it would leave the
    // layer active or the main view off.
    World.TickSeconds(0.5f);
    EXPECT_TRUE(MainView()->IsActiveSelf());
    EXPECT_FALSE(Navigator->Objects.back()->IsActiveSelf());
    EXPECT_FALSE(BackShown());
}

TEST(GameNavigatorConnectorTest, DoesNothingWithoutANavigator) {
    engine::Engine engine;
    engine::Scene& scene = engine.GetScenes().GetActiveScene();
    // No container and no SetNavigator call here, so the connector has nothing to forward to.
    auto* connector = scene.CreateObject("Button")->AddComponent<GameNavigatorConnectorBehaviour>();
    for (auto operation :
         {&GameNavigatorConnectorBehaviour::OpenJobStore, &GameNavigatorConnectorBehaviour::OpenMainLayer,
          &GameNavigatorConnectorBehaviour::OpenCoinsStore,
          &GameNavigatorConnectorBehaviour::OpenCarsCollectionScene,
          &GameNavigatorConnectorBehaviour::OpenVizoradoLayer}) {
        (connector->*operation)();
    }
    // Reaching this line is the whole result: none of the calls crashed.
    SUCCEED();
}

TEST(GameNavigatorConnectorTest, ForwardsToTheNavigatorOperationOfTheSameName) {
    // Every layer has a template here, so each operation shows which layer it opened.
    Testing::SceneWorld world;
    // The cast relies on the layer values running from 0 to GameLayersCount - 1 without gaps.
    for (std::size_t i = 0; i < GameLayersCount; ++i) {
        world.Engine->GetTemplates().Register(GameLayerFactory::PathOf(static_cast<GameLayer>(i)),
                                              &FullScreenLayer);
    }
    // The welfare layers are built from a path of their own, so it is registered besides the paths
    // of the loop.
    world.Engine->GetTemplates().Register(WelfareLayerFactory::Path, &FullScreenLayer);
    world.InstallScene();
    world.Container.Install<GameNavigatorInstaller>();
    world.Build();
    world.Tick();
    auto manager = world.Container.Resolve<LayersManager>();
    // Added by the test after the scene was built, so it is handed its navigator explicitly.
    auto* connector = world.Find("Canvas")->AddComponent<GameNavigatorConnectorBehaviour>();
    connector->SetNavigator(world.Container.Resolve<GameNavigator>());
    using C = GameNavigatorConnectorBehaviour;
    // Several operations share Inventory or Store. For those the test proves the layer but not the
    // section that was asked for.
    const std::vector<std::pair<void (C::*)(), GameLayer>> cases{
        {&C::OpenJobStore, GameLayer::Job},
        {&C::OpenTransportStore, GameLayer::Inventory},
        {&C::OpenEducationStore, GameLayer::Inventory},
        {&C::OpenClothesStore, GameLayer::Inventory},
        {&C::OpenAccommodationStore, GameLayer::Inventory},
        {&C::OpenFoodStore, GameLayer::Inventory},
        {&C::OpenMaritalStore, GameLayer::Marital},
        {&C::OpenHealthStore, GameLayer::Health},
        {&C::OpenHappinessStore, GameLayer::Happiness},
        {&C::OpenCoinsStore, GameLayer::Store},
        {&C::OpenStarsStore, GameLayer::Store},
        {&C::OpenLifeTimeStore, GameLayer::Store},
        {&C::OpenSlotsScene, GameLayer::Slots},
        {&C::OpenCardsScene, GameLayer::StarsTwoCards},
        {&C::OpenTicketsCardsScene, GameLayer::TicketsTwoCards},
        {&C::OpenMiniGamesScene, GameLayer::MiniGames},
        {&C::OpenGoalsScene, GameLayer::Goals},
        {&C::OpenBusinessScene, GameLayer::Business},
        {&C::OpenOffersScene, GameLayer::Offers},
        {&C::OpenGuessCardScene, GameLayer::CoinsGuessCard},
        {&C::OpenPetsScene, GameLayer::Pets},
        {&C::OpenBankScene, GameLayer::Bank},
        {&C::OpenTicketsStore, GameLayer::Store},
        {&C::OpenGuessCardStarsScene, GameLayer::StarsGuessCard},
        {&C::OpenInfoScene, GameLayer::Balance},
        {&C::OpenBestOffersStore, GameLayer::Store},
        {&C::OpenInvestmentsStore, GameLayer::Store},
        {&C::OpenAgeScene, GameLayer::Age},
        {&C::OpenCarsCollectionScene, GameLayer::CarsCollection},
        {&C::OpenVizoradoLayer, GameLayer::Vizorado},
    };
    // Returning to the main view after each case keeps a leftover layer from passing the next one:
    // OpenEducationStore would otherwise find Inventory still current from OpenTransportStore even
    // if it did nothing.
    for (const auto& [operation, layer] : cases) {
        (connector->*operation)();
        EXPECT_EQ(manager->GetCurrentLayer(), layer) << GameLayerName(layer);
        connector->OpenMainLayer();
        EXPECT_EQ(manager->GetCurrentLayer(), std::nullopt);
    }
}

}  // namespace
}  // namespace GameView
