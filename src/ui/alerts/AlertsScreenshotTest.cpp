/*
 * Brings up the three warnings of one month start and checks that their widgets stay within their
 * panels, drawing each frame off screen. The life is steered so that balance, items and life-time
 * warnings fall on June 1 together. The panels are then opened, measured, optionally saved as
 * images and closed in turn.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/widgets/Mask.h"
#include "engine/widgets/Text.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "ui/alerts/testing/AlertsGame.h"

namespace GameView {
namespace {

using namespace std::chrono;

class AlertsScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    // Everything drawn in the panel, cells included, lies inside it.
    static void ExpectInside(const engine::GameObject& panel, const engine::GameObject& object) {
        // Corner 0 is the lower left and corner 2 the upper right, so these two are enough to
        // compare the rectangles.
        const auto outer = panel.GetRectTransform().GetWorldCorners();
        const auto inner = object.GetRectTransform().GetWorldCorners();
        // Half a unit of tolerance, so that rounding in scaled rows does not count as sticking
        // out.
        const float slack = 0.5f;
        EXPECT_TRUE(inner[0].X >= outer[0].X - slack && inner[0].Y >= outer[0].Y - slack &&
                    inner[2].X <= outer[2].X + slack && inner[2].Y <= outer[2].Y + slack)
            << object.GetName() << " sticks out of " << panel.GetName();
        // What a mask clips may run on.
        if (object.GetComponent<engine::widgets::Mask>() != nullptr) {
            // The masked object itself has been measured by now; only its children are passed
            // over, such as list rows beyond the visible part.
            return;
        }
        for (int i = 0; i < object.GetChildCount(); ++i) {
            ExpectInside(panel, *object.GetChild(i));
        }
    }
};

// Set LIFESIM_ALERTS_SCREENSHOT=<prefix> to keep each panel as <prefix>-<panel>.png.
TEST_F(AlertsScreenshotTest, TheThreeMonthStartPanelsFitTheScreen) {
    Testing::AlertsGame game;
    Testing::AlertsGame::Stretch(*game.Screen);
    engine::render::WidgetRenderer widgets(*m_Renderer, m_Sprites);
    // Draws all scenes whenever the engine renders, through objects of this test that it holds by
    // reference.
    game.Engine->SetRenderer([&] {
        m_Renderer->BeginFrame();
        widgets.Draw(game.Engine->GetScenes());
    });
    auto& life = *game.Life;
    life.TheBalance->Set(ProjectUtils::BigNumber(100000));
    for (const char* name : {"Job2.1", "Food2", "Accommodation1", "Clothes2", "Transport1", "Education1"}) {
        life.Names->Activate(name);
    }
    game.PlayUntil(GameCore::GameDate{year{2024}, month{5}, day{31}});
    // The warnings of April and May were never opened; they are dropped here so that June's three
    // stand alone.
    game.Queue->ClearNotPermanentTasks();
    // Two months of the course: one goes in June's settlement and one is left, which is low enough
    // for the stronger balance warning.
    life.TheBalance->Set(ProjectUtils::BigNumber(
        2 * life.EducationLibrary->GetItem("Education1")->PaymentPerMonth.ToDouble()));
    // Six months of life left, enough to bring the life-time warning.
    life.Life->Set(life.Life->Age(), 6);
    game.PlayUntil(GameCore::GameDate{year{2024}, month{6}, day{1}});
    ASSERT_EQ(game.Queued(), (std::vector<std::string>{"BalanceAlert2", "ItemsAlert", "LifeTimeAlert"}));

    const char* out = std::getenv("LIFESIM_ALERTS_SCREENSHOT");
    for (const char* panelName :
         {"BalanceAlert2DialogPanel", "ItemsAlertDialogPanel", "LifeTimeAlertDialogPanel"}) {
        SCOPED_TRACE(panelName);
        // Opens one queued warning, so the names in the loop must follow the order of the queue
        // checked above.
        game.Queue->StartNextTask("Main");
        game.TickSeconds(0.3f);
        ASSERT_EQ(game.Shown(), panelName);
        engine::GameObject* panel =
            game.Find("Screen/DialogLayer")->GetComponent<PopUpBehaviour>()->Content();
        for (int i = 0; i < panel->GetChildCount(); ++i) {
            // Hidden parts, such as the booster's offer when there are no videos, are not
            // measured.
            if (panel->GetChild(i)->IsActiveSelf()) {
                ExpectInside(*panel, *panel->GetChild(i));
            }
        }
        // Saved only on request, and after the wait, so the image shows the panel fully open.
        if (out) {
            engine::render::SavePng(*m_Renderer->ReadPixels(), std::string(out) + "-" + panelName + ".png");
        }
        // Must be closed before the next round, which expects the following warning to open.
        game.TapAt(*panel->Find("Done"));
        game.TickSeconds(0.3f);
    }
}

}  // namespace
}  // namespace GameView
