/*
 * Checks the Core scene of a running headless game: that its layers exist, that services reach the
 * scene's objects, and that a location layer can replace the main view and give way to it again.
 * Every test first goes through the new-game scene in SetUp, then acts on services from the
 * project container and inspects the scene by path. Layer transitions need ticks, so their results
 * are read after the game has advanced.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "frame/flow/testing/HeadlessGame.h"
#include "platform/testing/TempFolder.h"
#include "ui/hints/PopUpHint.h"
#include "ui/scene/LayersManager.h"
#include "ui/scene/LoadIndicator.h"

namespace GameView {
namespace {

using ProjectUtils::Testing::HeadlessGame;

// Anchors on opposite corners of the parent and a zero size delta stretch the layer over its whole
// parent.
void FullScreenLayer(engine::GameObject& root) {
    root.GetRectTransform().SetAnchorMin({0.0f, 0.0f});
    root.GetRectTransform().SetAnchorMax({1.0f, 1.0f});
    root.GetRectTransform().SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<engine::widgets::Image>();
}

// The whole game: a new life started from the new-game scene goes on in the game scene.
class GameSceneFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Game = std::make_unique<HeadlessGame>(Folder.Path());
        Game->Game->Start();
        ASSERT_TRUE(Game->TickUntilScene("NewGameScene"));
        Game->Tick();
        Game->Tap("Canvas/Characters/Woman");
        Game->Type("Canvas/Panel/NameField", "Kim");
        Game->Tap("Canvas/Panel/StartButton");
        ASSERT_TRUE(Game->TickUntilScene("Core", 10));
        Game->Tick();
    }
    void TearDown() override {
        Game.reset();
        engine::Log::SetConsoleEnabled(true);
    }
    template <class T>
    std::shared_ptr<T> Resolve() {
        return Game->Game->GetContexts().Project().Resolve<T>();
    }

    platform::testing::TempFolder Folder;
    std::unique_ptr<HeadlessGame> Game;
};

TEST_F(GameSceneFlowTest, TheGameSceneOpensWithItsLayersAndItsServicesAttached) {
    for (const char* path : {"Canvas/MainView", "Canvas/Layers", "Canvas/GameOverLayer/PopUpLayer",
                             "Canvas/DialogLayer/PopUpLayer", "Canvas/HintsLayer/PopUpHint",
                             "Canvas/AnimationLayer", "Canvas/TutorialLayer", "Canvas/LoadIndicator"}) {
        // The path is added to the failure text because the loop would otherwise not tell which
        // object is missing.
        EXPECT_NE(Game->Find(path), nullptr) << path;
    }
    EXPECT_TRUE(Game->Find("Canvas/MainView")->IsActiveInHierarchy());
    EXPECT_NE(Resolve<PopUpHintManager>()->GetHint(), nullptr);

    // The load indicator counts its requests over the scene's overlay.
    auto indicator = Resolve<ILoadIndicator>();
    indicator->Show(false);
    indicator->Show(false);
    indicator->Hide();
    // Two Shows and one Hide leave one request, so the indicator stays up; the second Hide brings
    // the count to zero.
    EXPECT_TRUE(Game->Find("Canvas/LoadIndicator")->IsActiveSelf());
    indicator->Hide();
    EXPECT_FALSE(Game->Find("Canvas/LoadIndicator")->IsActiveSelf());
}

TEST_F(GameSceneFlowTest, ALayerOpensOverTheMainViewAndClosesBack) {
    // Registered before the layer is opened, so that there is a template to build JobLayer from.
    Game->Engine().GetTemplates().Register("Prefabs/JobLayer", &FullScreenLayer);
    auto layers = Resolve<LayersManager>();
    layers->OpenLocation(GameLayer::Job);
    // The blocker is up as soon as OpenLocation returns and is gone once the transition has ended,
    // within 20 ticks.
    EXPECT_TRUE(Game->Find("Canvas/Layers/Blocker")->IsActiveSelf());
    Game->Tick(20);
    EXPECT_FALSE(Game->Find("Canvas/Layers/Blocker")->IsActiveSelf());
    EXPECT_FALSE(Game->Find("Canvas/MainView")->IsActiveSelf());
    EXPECT_TRUE(Game->Find("Canvas/Layers/JobLayer")->IsActiveSelf());
    layers->OpenMainLocation();
    Game->Tick(20);
    EXPECT_TRUE(Game->Find("Canvas/MainView")->IsActiveSelf());
    // The closed layer stays in the scene and is only deactivated, so Find still returns it.
    EXPECT_FALSE(Game->Find("Canvas/Layers/JobLayer")->IsActiveSelf());
}

}  // namespace
}  // namespace GameView
