#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/widgets/EventSystem.h"
#include "frame/objects/GameObjectFactory.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "ui/items/factories/CellTemplates.h"
#include "ui/items/payments/PaymentsPanelTemplate.h"
#include "ui/items/payments/lines/PaymentsListInstaller.h"
#include "ui/items/payments/lines/PaymentsViewPrefabInstaller.h"
#include "ui/items/testing/ItemsCore.h"

namespace PaymentsView {
namespace {

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

class PaymentsPanelScreenshotTest : public engine::render::testing::OffscreenWidgetTest {};

// Whether anything but the background is drawn on a line of the screen.
bool DrawnOnLine(const SDL_Surface& shot, float y, engine::Rgba background) {
    for (float x = 10.0f; x < 380.0f; x += 2.0f) {
        if (!NearColour(PixelAt(shot, x, y), background, 10)) {
            return true;
        }
    }
    return false;
}

TEST_F(PaymentsPanelScreenshotTest, AMonthWithASurplusThenWithALoss) {
    ItemsViewIntegration::Testing::ItemsCore core;
    di::Container container(core.Life->Container);
    ItemsView::CellTemplates::Register(core.Engine.GetTemplates());
    PaymentsPanelTemplate::Register(core.Engine.GetTemplates());
    container.Bind<engine::Engine>().FromInstance(
        std::shared_ptr<engine::Engine>(&core.Engine, [](engine::Engine*) {}));
    container.BindInterfacesTo<ProjectUtils::GameObjectFactory>().AsSingle();
    container.Bind<TextUtils::IFormatContext>().FromInstance(core.Context);
    container.Install<PaymentsViewPrefabInstaller>();
    container.Install<PaymentsListInstaller>();
    core.Engine.SetInjector(ProjectUtils::MakeComponentInjector(container));
    engine::render::WidgetRenderer widgets(*m_Renderer, m_Sprites);
    // Lays the lists out every frame, as in the game.
    engine::widgets::EventSystem events(core.Engine, &widgets);
    core.Engine.SetRenderer([&] {
        m_Renderer->BeginFrame();
        widgets.Draw(core.Engine.GetScenes());
    });

    for (const char* name : {"Job1.1", "Food1", "Accommodation1", "Education1"}) {
        core.Take(name);
    }
    engine::GameObject* layer = core.Engine.GetTemplates().Instantiate(PaymentsPanelTemplate::Path);
    ASSERT_NE(layer, nullptr);
    for (int i = 0; i < 3; ++i) {
        core.Engine.Tick(1.0f / 60.0f);
    }
    auto shot = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_PAYMENTS_SCREENSHOT")) {
        engine::render::SavePng(*shot, out);
    }

    // Low in the result's panel, under its texts: the surplus's green.
    const engine::Rgba result = PixelAt(*shot, 195.0f, 164.0f);
    EXPECT_GT(result.G, result.R + 40) << int(result.R) << "," << int(result.G) << "," << int(result.B);
    // The lists stack under the panel: the income line, then the third expense line are drawn over
    // the layer's panel; nothing is drawn below the last list's sum.
    const engine::Rgba background = PixelAt(*shot, 4.0f, 844.0f - 4.0f);
    EXPECT_TRUE(DrawnOnLine(*shot, 236.0f, background));
    EXPECT_TRUE(DrawnOnLine(*shot, 444.0f, background));
    EXPECT_FALSE(DrawnOnLine(*shot, 560.0f, background));

    // Without the job the month is a loss: red.
    core.Life->Names->Deactivate("Job1.1");
    core.Post();
    core.Engine.Tick(1.0f / 60.0f);
    shot = m_Renderer->ReadPixels();
    const engine::Rgba loss = PixelAt(*shot, 195.0f, 164.0f);
    EXPECT_GT(loss.R, loss.G + 40) << int(loss.R) << "," << int(loss.G) << "," << int(loss.B);
}

}  // namespace
}  // namespace PaymentsView
