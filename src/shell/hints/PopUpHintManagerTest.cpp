/*
 * Tests the hint manager with the real installer, template and fade in a scene world, and once on
 * its own without a hint. The fixture builds the scene, then adds a source control of known place
 * and size for the hint to sit beside. The tests advance the world by frames or seconds, since
 * following and fading progress only as it ticks.
 */
#include "shell/hints/PopUpHintManager.h"

#include <gtest/gtest.h>

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/hints/HintHideDialogHandler.h"
#include "shell/hints/HintsLayerTemplate.h"
#include "shell/hints/PopUpHintInstaller.h"
#include "shell/scene/testing/SceneWorld.h"

namespace GameView {
namespace {

class PopUpHintSceneTest : public ::testing::Test {
protected:
    // The translation, the scene and the bindings are in place before Build, and one tick passes
    // before the hint's objects are looked up.
    void SetUp() override {
        World.Table->Set("GUI/LockedHint", "Reach the manager job first");
        World.InstallScene();
        HintsLayerTemplate::Register(World.Engine->GetTemplates());
        World.Container.Install<PopUpHintInstaller>();
        World.Build();
        World.Tick();
        Hints = World.Container.Resolve<PopUpHintManager>();
        Hint = World.Find("Canvas/HintsLayer/PopUpHint");
        Source = World.Find("Canvas/MainView/Content")->CreateChild("Source");
        engine::RectTransform& rt = Source->GetRectTransform();
        // Anchors and pivot at the lower-left corner make the source span x 100 to 160 and y 300
        // to 340 within its parent.
        rt.SetAnchorMin({0.0f, 0.0f});
        rt.SetAnchorMax({0.0f, 0.0f});
        rt.SetPivot({0.0f, 0.0f});
        rt.SetAnchoredPosition({100.0f, 300.0f});
        rt.SetSizeDelta({60.0f, 40.0f});
        Source->AddComponent<engine::widgets::Image>();
    }
    engine::Vector2 HintCentre() { return Hint->GetRectTransform().GetAnchoredPosition(); }
    std::string Label() { return Hint->GetComponentInChildren<engine::widgets::Text>(true)->GetText(); }

    // Declared first and so destroyed last: Hints releases its share of the manager while the
    // world still exists.
    Testing::SceneWorld World;
    std::shared_ptr<PopUpHintManager> Hints;
    engine::GameObject* Hint = nullptr;
    engine::GameObject* Source = nullptr;
};

TEST_F(PopUpHintSceneTest, ShowsTranslatedNextToTheControlFollowsItAndFadesOut) {
    ASSERT_EQ(World.Container.Resolve<IPopUpHintManager>(), Hints);
    EXPECT_FALSE(Hints->IsVisible());
    Hints->Show("GUI/LockedHint", &Source->GetRectTransform(), PopUpHintLocation::Up, true);
    EXPECT_TRUE(Hints->IsVisible());
    EXPECT_EQ(Label(), "Reach the manager job first");
    // The source's content is offset by the bottom strip of the main view: its rectangle sits at
    // y = 300 + 110 in the hints area; the hint rises from 50 above its top to the constraints' top.
    const float top = 300.0f + 110.0f + 40.0f;
    // With top at 450, the hint spans y from 500 to 794 and is 294 high.
    EXPECT_NEAR(Hint->GetRectTransform().GetSizeDelta().Y, (844.0f - 50.0f) - (top + 50.0f), 0.5f);
    const engine::Vector2 before = HintCentre();

    // Pinned: the hint moves with its source.
    Source->GetRectTransform().SetAnchoredPosition({140.0f, 300.0f});
    // The follower waits for the next frame before it places the hint, so the move shows only
    // after ticking. The expected shift is the source's own, 140 - 100 = 40.
    World.Tick(2);
    EXPECT_NEAR(HintCentre().X - before.X, 40.0f, 0.5f);

    // Fades in, stays, fades out and goes.
    World.TickSeconds(0.1f);
    const float alpha = Hint->GetComponent<engine::widgets::CanvasGroup>()->GetAlpha();
    EXPECT_GT(alpha, 0.0f);
    // Together with the 0.1 seconds above this passes the 2.9 seconds of a whole default run.
    World.TickSeconds(3.5f);
    EXPECT_FALSE(Hints->IsVisible());
}

// Covers both ways a source can go: deactivated, where its pointer stays valid, and destroyed,
// where Follow must notice before using it.
TEST_F(PopUpHintSceneTest, HidesOnTheFrameAfterItsSourceGoes) {
    Hints->Show("GUI/LockedHint", &Source->GetRectTransform(), PopUpHintLocation::Center, true);
    World.Tick(2);
    EXPECT_TRUE(Hints->IsVisible());
    Source->SetActive(false);
    World.Tick();
    EXPECT_FALSE(Hints->IsVisible());

    Source->SetActive(true);
    // The first hide ended the fade, so this call starts a new one and a new follower.
    Hints->Show("GUI/LockedHint", &Source->GetRectTransform(), PopUpHintLocation::Center, true);
    World.Tick(2);
    Source->Destroy();
    World.Tick(2);
    EXPECT_FALSE(Hints->IsVisible());
}

// The handler is called directly, with no dialog. The text has no table entry and so is shown
// unchanged.
TEST_F(PopUpHintSceneTest, ADialogOpeningHidesTheHint) {
    HintHideDialogHandler handler(Hints);
    Hints->Show("Plain words", &Source->GetRectTransform(), PopUpHintLocation::Right, true);
    EXPECT_EQ(Label(), "Plain words");
    handler.OnClose();
    EXPECT_TRUE(Hints->IsVisible());
    handler.OnOpen(nullptr, nullptr);
    EXPECT_FALSE(Hints->IsVisible());
    // Further frames show that no leftover follower or fade brings the hint back.
    World.Tick(3);
    EXPECT_FALSE(Hints->IsVisible());
}

TEST_F(PopUpHintSceneTest, WhileFadingAPinnedShowMovesTheHintAndAFreeShowDoesNothing) {
    Hints->Show("First", &Source->GetRectTransform(), PopUpHintLocation::Center, true);
    // Half a second is past the 0.2 second fade-in and well inside the 2.5 second stay, so the
    // fade is still running for both calls below.
    World.TickSeconds(0.5f);
    const float alpha = Hint->GetComponent<engine::widgets::CanvasGroup>()->GetAlpha();
    // Has no source, so it is refused while the fade runs and the label keeps its text.
    Hints->Show("Second");
    EXPECT_EQ(Label(), "First");
    // Has a source, so it replaces the text at once. A restarted fade would have set alpha back to
    // 0, which the last check would catch.
    Hints->Show("Third", &Source->GetRectTransform(), PopUpHintLocation::Center, true);
    EXPECT_EQ(Label(), "Third");
    // The running fade was not restarted.
    EXPECT_FLOAT_EQ(Hint->GetComponent<engine::widgets::CanvasGroup>()->GetAlpha(), alpha);
}

// SetHint is never called here, so each call has to return before it reaches a hint. The source is
// a real object because the pinned Show asserts that it is not null.
TEST(PopUpHintManagerTest, WithoutAHintObjectEveryCallDoesNothing) {
    auto table = std::make_shared<LocalizationUtils::TranslationTable>();
    auto context = std::make_shared<TextUtils::FormatContext>(platform::Culture::Get("en"));
    PopUpHintManager manager(std::make_shared<LocalizationUtils::Localization>(context, table));
    engine::Engine engine;
    engine::GameObject* source = engine.GetScenes().GetActiveScene().CreateObject("Source");
    manager.Show("Text", &source->GetRectTransform(), PopUpHintLocation::Center, true);
    manager.Show("Text");
    manager.Hide();
    EXPECT_FALSE(manager.IsVisible());
}

}  // namespace
}  // namespace GameView
