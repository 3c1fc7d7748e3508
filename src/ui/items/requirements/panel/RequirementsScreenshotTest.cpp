#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "ui/items/activation/ItemsDialogManager.h"
#include "ui/items/activation/testing/ActivationWorld.h"

namespace ItemsViewIntegration {
namespace {

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

// Dark pixels of text in a band of the shot, measured from the top.
int InkPixels(const SDL_Surface& shot, float left, float top, float right, float bottom) {
    int count = 0;
    for (float y = top; y < bottom; y += 1.0f) {
        for (float x = left; x < right; x += 1.0f) {
            const engine::Rgba pixel = PixelAt(shot, x, y);
            if (pixel.R < 110 && pixel.G < 120 && pixel.B < 150) {
                ++count;
            }
        }
    }
    return count;
}

// The requirements of a job drawn as the player sees them: in its cell and in its panel, on the
// 390 points of the screen.
class RequirementsScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    void SetUp() override {
        OffscreenWidgetTest::SetUp();
        World.Screen->GetRectTransform().SetSizeDelta({390.0f, 844.0f});
        m_Widgets = std::make_unique<engine::render::WidgetRenderer>(*m_Renderer, m_Sprites);
        World.Core.Engine.SetRenderer([this] {
            m_Renderer->BeginFrame();
            m_Widgets->Draw(World.Core.Engine.GetScenes());
        });
    }
    void TearDown() override {
        World.Core.Engine.SetRenderer({});
        OffscreenWidgetTest::TearDown();
    }
    engine::render::SurfacePtr Shot(const char* variable) {
        World.Tick();
        auto shot = m_Renderer->ReadPixels();
        if (const char* out = std::getenv(variable)) {
            engine::render::SavePng(*shot, out);
        }
        return shot;
    }
    // Where the object is drawn, from the top-left corner of the shot.
    static std::array<float, 4> Box(engine::GameObject& object) {
        const auto c = object.GetRectTransform().GetWorldCorners();
        return {c[0].X, 844.0f - c[1].Y, c[2].X, 844.0f - c[0].Y};
    }

    Testing::ActivationWorld World;
};

TEST_F(RequirementsScreenshotTest, TheCellReadsEveryLineOfTheJob) {
    engine::GameObject* cell = World.ShowCell("Job2.1");
    cell->GetRectTransform().SetAnchoredPosition({0.0f, 0.0f});
    World.Tick(2);
    auto shot = Shot("LIFESIM_REQUIREMENT_CELL_SCREENSHOT");
    engine::GameObject* lines = cell->Find("Requirements");
    ASSERT_GE(lines->GetChildCount(), 7);
    // Each line's text is drawn, in ink, between its icon and its mark.
    for (int i = 0; i < lines->GetChildCount(); ++i) {
        const auto label = Box(*lines->GetChild(i)->Find("Label"));
        EXPECT_GT(InkPixels(*shot, label[0], label[1], label[2], label[3]), 20) << i;
    }
}

TEST_F(RequirementsScreenshotTest, ThePanelFitsTheScreenAndItsLinesRead) {
    World.Get<ItemsDialogManager>()->OpenRequirementsDialog(World.Core.Cell("Job2.1"));
    World.WaitTween();
    engine::GameObject* panel = World.Dialog("DialogPanel");
    ASSERT_NE(panel, nullptr);
    auto shot = Shot("LIFESIM_REQUIREMENTS_PANEL_SCREENSHOT");
    const auto box = Box(*panel);
    EXPECT_GE(box[0], 0.0f);
    EXPECT_LE(box[2], 390.0f);
    engine::GameObject* lines = panel->Find("Requirements");
    ASSERT_GE(lines->GetChildCount(), 7);
    for (int i = 0; i < lines->GetChildCount(); ++i) {
        const auto label = Box(*lines->GetChild(i)->Find("Label"));
        EXPECT_GT(InkPixels(*shot, label[0], label[1], label[2], label[3]), 20) << i;
    }
    // "Show me" is a button of the panel's own blue, not a greyed one.
    const auto find = Box(*panel->Find("FindButton"));
    EXPECT_TRUE(
        NearColour(PixelAt(*shot, find[0] + 6, (find[1] + find[3]) / 2), {0x3A, 0x86, 0xFF, 0xFF}, 12));
}

}  // namespace
}  // namespace ItemsViewIntegration
