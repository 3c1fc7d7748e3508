/*
 * Draws the game scene offscreen before and after the idle hint appears, then compares pixels of
 * the two pictures. The world fixture binds what the hint installer needs and adds a marked
 * button; the test lets the clock run, finds the pointer through the hints controller and checks
 * its target. Positions come from the live rectangles rather than fixed pixels, so the checks
 * follow the layout. The first picture has to be read before the hint shows, or there is nothing
 * to compare with.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "core/guards/Guard.h"
#include "core/guards/GuardStub.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/dialogs/DialogEventsDispatcher.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/hints/HintsLayerTemplate.h"
#include "shell/tutorial/IHintsSettings.h"
#include "tutorial/hints/HintLauncherInstaller.h"
#include "tutorial/hints/HintsController.h"
#include "tutorial/overlay/TutorialPointerBehaviour.h"
#include "tutorial/testing/ScriptServices.h"
#include "tutorial/testing/TutorialWorld.h"

namespace Tutorial {
namespace {

using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

// Answers yes to both questions and ignores EnableMarkers, so the settings cannot hold the hint
// back during the run.
class OpenHints final : public GameView::IHintsSettings {
public:
    bool WillShowMarkers() const override { return true; }
    bool IsHintsAvailable() const override { return true; }
    void EnableMarkers(bool) override {}
};

// The game scene with the idle hints and the goals button, drawn offscreen.
class HintsScreenshotWorld : public Testing::TutorialWorld {
public:
    // The template and the bindings are in place before the installer and Start, so whatever
    // resolves them from then on finds them. The button is added to the scene once it has started.
    HintsScreenshotWorld() {
        GameView::HintsLayerTemplate::Register(Engine->GetTemplates());
        Guards->Set(std::make_shared<GameCore::GuardStub>("Goals", true));
        Container.Bind<GameCore::Guard>().FromInstance(Guards);
        Container.Bind<GameView::IHintsSettings>().FromInstance(std::make_shared<OpenHints>());
        Container.Bind<GameView::IDialogPresenter>().FromInstance(
            std::make_shared<Testing::EmptyDialogLayer>());
        Container.Bind<GameView::DialogEventsDispatcher>().FromInstance(
            std::make_shared<GameView::DialogEventsDispatcher>());
        Container.Install<HintLauncherInstaller>();
        Start();
        Goals = AddMarkedButton("Goals", {40, 300, 80, 80});
        Goals->GetGameObject().GetComponent<engine::widgets::Image>()->SetSprite("button");
    }

    // Member initialisers run before the constructor's body, so Guards already exists when the
    // body calls Set and binds it.
    std::shared_ptr<GameCore::Guard> Guards = std::make_shared<GameCore::Guard>();
    engine::widgets::Button* Goals = nullptr;
};

class HintsScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    // A point of the object, as fractions of its rectangle, in screen pixels from the top left.
    static std::pair<float, float> PointOf(engine::GameObject& object, float x, float y) {
        // Corner 0 is the bottom left and corner 2 the top right. World Y grows upwards and
        // picture rows grow downwards, hence the subtraction: for corners at Y 100 and 180, y =
        // 0.5 gives 140 and so row 844 - 140 = 704.
        const auto c = object.GetRectTransform().GetWorldCorners();
        return {c[0].X + (c[2].X - c[0].X) * x, 844.0f - (c[0].Y + (c[2].Y - c[0].Y) * y)};
    }
};

// Set LIFESIM_HINTS_SCREENSHOT=<file.png> to keep the picture.
TEST_F(HintsScreenshotTest, TheIdleHandIsDrawnBesideTheButtonItPointsAt) {
    HintsScreenshotWorld world;
    // Each drawn frame goes through this callback into the offscreen target that ReadPixels reads.
    // It holds the world by reference, so it must not be called after the world is gone.
    world.Engine->SetRenderer([this, &world] {
        m_Renderer->BeginFrame();
        m_Widgets->Draw(world.Engine->GetScenes());
    });
    world.Tick(2);
    auto before = m_Renderer->ReadPixels();

    // Thirty ready seconds with the player idle.
    world.TickSeconds(31.0f);
    engine::GameObject* controller = world.Find("Canvas/HintsLayer/HintsController");
    ASSERT_NE(controller, nullptr);
    TutorialPointerBehaviour* pointer = controller->GetComponent<HintsControllerBehaviour>()->Pointer;
    ASSERT_NE(pointer, nullptr);
    ASSERT_TRUE(pointer->GetGameObject().IsActiveInHierarchy());
    ASSERT_EQ(pointer->GetTarget(), &world.Goals->GetGameObject().GetRectTransform());
    // Further frames are drawn with the pointer active before the second picture is read.
    world.Tick(2);
    auto shot = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_HINTS_SCREENSHOT")) {
        engine::render::SavePng(*shot, out);
    }

    engine::GameObject& hand = pointer->Hand->GetGameObject();
    const auto* picture = hand.GetComponentInChildren<engine::widgets::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetSprite(), "tutorial_hand");
    // The hand's middle is drawn over what was there, and the button stays as it was.
    const auto middle = PointOf(picture->GetGameObject(), 0.5f, 0.5f);
    // The wider tolerance of 10 makes this check stricter: the colour has to differ by more than
    // that to count as a drawn hand.
    EXPECT_FALSE(NearColour(PixelAt(*shot, middle.first, middle.second),
                            PixelAt(*before, middle.first, middle.second), 10))
        << "the hand is drawn";
    // Fractions count from the bottom, so 0.8 is a point in the upper part of the button, away
    // from the hand below it.
    const auto button = PointOf(world.Goals->GetGameObject(), 0.5f, 0.8f);
    EXPECT_TRUE(NearColour(PixelAt(*shot, button.first, button.second),
                           PixelAt(*before, button.first, button.second)))
        << "the hand lies beside the button, not over its middle";
    // Under the button, as its marker asks, within the button's width.
    const auto buttonBottom = PointOf(world.Goals->GetGameObject(), 0.5f, 0.0f);
    // Rows grow downwards, so a larger second value means lower on the screen.
    EXPECT_GT(middle.second, buttonBottom.second);
    EXPECT_LT(middle.second, buttonBottom.second + 60.0f);
    const auto left = PointOf(world.Goals->GetGameObject(), 0.0f, 0.0f);
    const auto right = PointOf(world.Goals->GetGameObject(), 1.0f, 0.0f);
    EXPECT_GT(middle.first, left.first);
    EXPECT_LT(middle.first, right.first);
}

}  // namespace
}  // namespace Tutorial
