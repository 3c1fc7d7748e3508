/*
 * Runs the game scene with a recording navigator and recording overlay clients, and checks how
 * layers and overlays behave over time. The fixture binds the recorders, builds the scene and
 * counts presses, openings and closings. Each test then opens locations through the LayersManager,
 * advances time by ticks, and compares the scene's objects with what was recorded. Object
 * addresses are compared to tell a reused layer from a new one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/scene/GameSceneInstallBehaviour.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/scene/layers/GameViewLayersManagerBehaviour.h"
#include "ui/main/testing/MainSceneWorld.h"

namespace GameView {
namespace {

using engine::GameObject;

// Remembers every navigation it is given.
class RecordingNavigator final : public IGameLayerNavigator {
public:
    std::vector<GameLayer> GetLayers() const override {
        return {GameLayer::Job, GameLayer::Inventory, GameLayer::Health, GameLayer::Happiness};
    }
    void OpenLocation(engine::RectTransform& transform, GameLayerState state,
                      const GameLocation& location) override {
        // Keeps the layer value and not the location, which is passed by reference and need not
        // outlive the call.
        Calls.push_back({&transform.GetGameObject(), state, location.Layer()});
    }
    struct Call {
        GameObject* Object;
        // The tests expect Created when a layer is first opened in a scene, Active when it is
        // already the current one, and Activated when an existing layer comes back.
        GameLayerState State;
        GameLayer Layer;
    };
    std::vector<Call> Calls;
};

// Records attachments of one overlay.
class RecordingClient final : public ISceneOverlayClient {
public:
    explicit RecordingClient(SceneOverlay overlay) : m_Overlay(overlay) {}
    SceneOverlay Overlay() const override { return m_Overlay; }
    void Attach(GameObject& layer, const GameSceneObjects& scene) override {
        Layer = &layer;
        Root = scene.Root;
        ++Attached;
    }
    // Clears the layer but leaves Root, so after a detach only Layer shows that the client has let
    // go. The counters are never reset, which lets a test see repeated attachments.
    void Detach() override {
        Layer = nullptr;
        ++Detached;
    }
    GameObject* Layer = nullptr;
    GameObject* Root = nullptr;
    int Attached = 0;
    int Detached = 0;

private:
    SceneOverlay m_Overlay;
};

// Stretches over the whole parent and takes presses through its image and button, so a press on an
// open layer does not reach the main view. It adds no CanvasGroup; the one AlphaOf reads has to
// come from the code that opens the layer.
void FullScreenLayer(GameObject& root) {
    root.GetRectTransform().SetAnchorMin({0.0f, 0.0f});
    root.GetRectTransform().SetAnchorMax({1.0f, 1.0f});
    root.GetRectTransform().SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<engine::widgets::Image>();
    root.AddComponent<engine::widgets::Button>();
}

class GameSceneTest : public ::testing::Test {
protected:
    // Templates and bindings are in place before the scene is installed and built. The probe and
    // the listeners come after, because the objects they attach to exist only then.
    void SetUp() override {
        // Three templates serve the navigator's four layers, as Health and Happiness share one.
        // Bank gets none on purpose, for the test of a layer that cannot be created.
        for (const char* path : {"Prefabs/JobLayer", "Prefabs/InventoryLayer", "Prefabs/WelfareLayer"}) {
            World.Engine->GetTemplates().Register(path, &FullScreenLayer);
        }
        World.Container.Bind<IGameLayerNavigator>().FromInstance(Navigator);
        for (auto& client : Clients) {
            World.Container.Bind<ISceneOverlayClient>().FromInstance(client);
        }
        World.InstallScene();
        World.Build();
        // A control of the main view that counts its presses.
        GameObject* button = World.Find("Canvas/MainView/Content")->CreateChild("Probe");
        button->AddComponent<engine::widgets::Image>();
        button->AddComponent<engine::widgets::Button>()->OnClick.AddListener([this] { ++Presses; });
        Manager = World.Container.Resolve<LayersManager>();
        Behaviour = World.Find("Canvas")->GetComponent<GameViewLayersManagerBehaviour>();
        Behaviour->OnOpenLayer().AddListener([this] { ++Opened; });
        Behaviour->OnCloseLayer().AddListener([this] { ++Closed; });
        World.Tick();
    }

    GameObject* MainView() { return World.Find("Canvas/MainView"); }
    GameObject* Blocker() { return World.Find("Canvas/Layers/Blocker"); }
    float AlphaOf(GameObject* layer) {
        return layer->GetComponent<engine::widgets::CanvasGroup>()->GetAlpha();
    }
    // The point is the middle of a screen of 390 by 844.
    void TapMiddle() { World.TapAt(195.0f, 422.0f); }

    Testing::MainSceneWorld World;
    std::shared_ptr<RecordingNavigator> Navigator = std::make_shared<RecordingNavigator>();
    // The tests address these clients by index, so the order matters: 0 is GameOver, 1 Dialog, 2
    // Hints, 3 Animation and 4 Tutorial.
    std::vector<std::shared_ptr<RecordingClient>> Clients{
        std::make_shared<RecordingClient>(SceneOverlay::GameOver),
        std::make_shared<RecordingClient>(SceneOverlay::Dialog),
        std::make_shared<RecordingClient>(SceneOverlay::Hints),
        std::make_shared<RecordingClient>(SceneOverlay::Animation),
        std::make_shared<RecordingClient>(SceneOverlay::Tutorial)};
    std::shared_ptr<LayersManager> Manager;
    GameViewLayersManagerBehaviour* Behaviour = nullptr;
    int Presses = 0;
    int Opened = 0;
    int Closed = 0;
};

TEST_F(GameSceneTest, OverlaysStackInOrderOverTheMainViewAndReachTheirServices) {
    GameObject* canvas = World.Find("Canvas");
    std::vector<std::string> names;
    for (int i = 0; i < canvas->GetChildCount(); ++i) {
        names.push_back(canvas->GetChild(i)->GetName());
    }
    // Later children are drawn over earlier ones, so this order is also the stacking order: the
    // load indicator covers everything, and the layers lie below all the overlays.
    EXPECT_EQ(names, (std::vector<std::string>{"MainView", "Layers", "LayersBackButton", "GameOverLayer",
                                               "DialogLayer", "HintsLayer", "AnimationLayer", "TutorialLayer",
                                               "LoadIndicator"}));
    // Game over and dialog clients get the PopUpLayer inside their overlay; the other three get
    // the overlay object itself.
    EXPECT_EQ(Clients[0]->Layer, World.Find("Canvas/GameOverLayer/PopUpLayer"));
    EXPECT_EQ(Clients[1]->Layer, World.Find("Canvas/DialogLayer/PopUpLayer"));
    EXPECT_EQ(Clients[2]->Layer, World.Find("Canvas/HintsLayer"));
    EXPECT_EQ(Clients[3]->Layer, World.Find("Canvas/AnimationLayer"));
    EXPECT_EQ(Clients[4]->Layer, World.Find("Canvas/TutorialLayer"));
    EXPECT_EQ(Clients[1]->Root, canvas);
    // These objects exist from the start but stay inactive until they are needed.
    EXPECT_FALSE(World.Find("Canvas/TutorialLayer")->IsActiveSelf());
    EXPECT_FALSE(World.Find("Canvas/LoadIndicator")->IsActiveSelf());
    EXPECT_FALSE(Blocker()->IsActiveSelf());
    auto hint = World.Container.Resolve<PopUpHintManager>();
    EXPECT_EQ(hint->GetHint(), &World.Find("Canvas/HintsLayer/PopUpHint")->GetRectTransform());
    auto indicator = World.Container.Resolve<DefaultLoadIndicator>();
    EXPECT_NE(indicator->Behaviour(), nullptr);

    // The scene goes: everything is detached.
    World.Engine->GetScenes().Register("Other", [](engine::Scene&) {});
    World.Engine->GetScenes().Load("Other");
    World.Tick();
    for (const auto& client : Clients) {
        EXPECT_EQ(client->Detached, 1);
        EXPECT_EQ(client->Layer, nullptr);
    }
    // The hint manager and the indicator live on in the container after the scene has gone, so
    // they must drop their pointers into it.
    EXPECT_EQ(hint->GetHint(), nullptr);
    EXPECT_EQ(indicator->Behaviour(), nullptr);
}

TEST_F(GameSceneTest, ALayerFadesInOverTheMainViewWithInputBlockedThenHidesIt) {
    // No tick comes between this call and the checks below: the layer is created, reported and
    // made current at once. Only the fade takes time, and the main view stays visible beneath it.
    Manager->OpenLocation(GameLayer::Job);
    GameObject* job = World.Find("Canvas/Layers/JobLayer");
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(Navigator->Calls.size(), 1u);
    EXPECT_EQ(Navigator->Calls[0].State, GameLayerState::Created);
    EXPECT_EQ(Navigator->Calls[0].Object, job);
    EXPECT_EQ(Manager->GetCurrentLayer(), GameLayer::Job);
    EXPECT_TRUE(Blocker()->IsActiveSelf());
    EXPECT_TRUE(MainView()->IsActiveSelf());

    // After 0.1 seconds the fade is still under way, and after 0.25 in all it must be complete.
    // The open event is expected only at the end, so Opened is still 0 here.
    World.TickSeconds(0.1f);
    EXPECT_GT(AlphaOf(job), 0.0f);
    EXPECT_LT(AlphaOf(job), 1.0f);
    // The blocker lies over the main view and the fading layer: the press reaches nothing.
    TapMiddle();
    EXPECT_EQ(Presses, 0);
    EXPECT_EQ(Opened, 0);

    World.TickSeconds(0.15f);
    EXPECT_FLOAT_EQ(AlphaOf(job), 1.0f);
    EXPECT_FALSE(Blocker()->IsActiveSelf());
    EXPECT_FALSE(MainView()->IsActiveSelf());
    EXPECT_EQ(Opened, 1);

    // Back to the main view: it shows at once, and the layer fades out behind the blocker.
    Manager->OpenMainLocation();
    EXPECT_TRUE(MainView()->IsActiveSelf());
    // The close event fires as soon as the return begins, unlike the open event, which waits for
    // the fade.
    EXPECT_EQ(Closed, 1);
    EXPECT_EQ(Manager->GetCurrentLayer(), std::nullopt);
    EXPECT_TRUE(Blocker()->IsActiveSelf());
    World.TickSeconds(0.25f);
    // The layer is only made inactive, not destroyed, so the pointer can still be used.
    EXPECT_FALSE(job->IsActiveSelf());
    EXPECT_FALSE(Blocker()->IsActiveSelf());
    TapMiddle();
    // The same tap now reaches the probe, which shows that the earlier one was stopped by the
    // blocker and did not simply miss.
    EXPECT_EQ(Presses, 1);

    // A second close does nothing.
    Manager->OpenMainLocation();
    EXPECT_EQ(Closed, 1);
}

TEST_F(GameSceneTest, ReopeningReplacingAndSharedTemplatesKeepTheirObjects) {
    Manager->OpenLocation(GameLayer::Job);
    World.TickSeconds(0.3f);
    GameObject* job = World.Find("Canvas/Layers/JobLayer");

    // The current layer again: only the navigator hears of it.
    Manager->OpenLocation(GameLayer::Job);
    // Active instead of Created, and the blocker stays off because there is nothing to fade.
    EXPECT_EQ(Navigator->Calls.back().State, GameLayerState::Active);
    EXPECT_FALSE(Blocker()->IsActiveSelf());

    // Another layer over it: it fades in over the first, which then goes inactive; the main view
    // stays hidden and the open event does not fire again.
    Manager->OpenLocation(GameLayer::Inventory);
    GameObject* inventory = World.Find("Canvas/Layers/InventoryLayer");
    ASSERT_NE(inventory, nullptr);
    EXPECT_TRUE(job->IsActiveSelf());
    World.TickSeconds(0.3f);
    EXPECT_FALSE(job->IsActiveSelf());
    EXPECT_TRUE(inventory->IsActiveSelf());
    EXPECT_FALSE(MainView()->IsActiveSelf());
    EXPECT_EQ(Opened, 1);

    // A layer opened before comes back as the same object.
    Manager->OpenLocation(GameLayer::Job);
    EXPECT_EQ(Navigator->Calls.back().State, GameLayerState::Activated);
    EXPECT_EQ(Navigator->Calls.back().Object, job);

    // Health and Happiness share one template but not one object.
    Manager->OpenLocation(GameLayer::Health);
    // Health is replaced with no tick in between, so a fade that has just begun must not prevent
    // the next opening.
    Manager->OpenLocation(GameLayer::Happiness);
    EXPECT_NE(Manager->GetCreatedLayer(GameLayer::Health), Manager->GetCreatedLayer(GameLayer::Happiness));
    EXPECT_EQ(Navigator->Calls.back().State, GameLayerState::Created);

    // A layer without a template: nothing happens, the current layer stays.
    Manager->OpenLocation(GameLayer::Bank);
    // A failed opening must leave the previous layer current.
    EXPECT_EQ(Manager->GetCurrentLayer(), GameLayer::Happiness);
}

TEST_F(GameSceneTest, ANewSceneCreatesEveryLayerAnew) {
    Manager->OpenLocation(GameLayer::Job);
    World.TickSeconds(0.3f);
    // Loads the same scene again while the manager and the clients stay the same objects. The
    // manager therefore has to forget the layers of the old scene, or the next opening would
    // return a destroyed object.
    World.Engine->GetScenes().Load("Core");
    World.Tick();
    EXPECT_EQ(Manager->GetCurrentLayer(), std::nullopt);
    // Looked up anew, since objects found before the load belonged to the old scene.
    EXPECT_TRUE(World.Find("Canvas/MainView")->IsActiveSelf());
    Manager->OpenLocation(GameLayer::Job);
    EXPECT_EQ(Navigator->Calls.back().State, GameLayerState::Created);
    for (const auto& client : Clients) {
        // Once for the scene built in SetUp and once for the reload.
        EXPECT_EQ(client->Attached, 2);
    }
}

// Uses no fixture: the manager gets empty dependencies and no scene, and both calls must leave it
// without a current layer.
TEST(LayersManagerTest, WithoutASceneNothingOpens) {
    LayersManager manager({}, {});
    manager.OpenLocation(GameLayer::Store);
    manager.OpenMainLocation();
    EXPECT_EQ(manager.GetCurrentLayer(), std::nullopt);
    EXPECT_EQ(GameLayerFactory::PathOf(GameLayer::Job), "Prefabs/JobLayer");
    EXPECT_EQ(GameLayerFactory::PathOf(GameLayer::Vizorado), "Prefabs/VizoradoLayer");
    // A value that has no name gives an empty string.
    EXPECT_EQ(GameLayerName(static_cast<GameLayer>(25)), "");
}

}  // namespace
}  // namespace GameView
