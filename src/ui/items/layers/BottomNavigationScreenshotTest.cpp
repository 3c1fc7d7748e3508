/*
 * Renders the bottom navigation offscreen and checks single pixels of two frames: the main view
 * with its bar, and the same scene after a layer opens. The test registers a plain coloured layer,
 * sets the button texts, installs and builds the scene, then ticks before reading pixels. Only a
 * few points are sampled, so it checks colours at chosen places and not the full picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/widgets/Image.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/navigation/GameNavigator.h"
#include "shell/navigation/GameNavigatorInstaller.h"
#include "shell/scene/testing/SceneWorld.h"
#include "ui/items/layers/BottomNavigationTemplate.h"

namespace GameView {
namespace {

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

// One flat colour for the whole layer, so a sample away from the back button must match it.
constexpr engine::Rgba LayerColour{0xFF, 0xF8, 0xEC, 0xFF};

class BottomNavigationScreenshotTest : public engine::render::testing::OffscreenWidgetTest {};

// Set LIFESIM_BOTTOM_NAV_SCREENSHOT=<prefix> to keep the two frames as <prefix>-main.png and
// <prefix>-layer.png.
TEST_F(BottomNavigationScreenshotTest, TheBarUnderTheMainViewAndTheBackButtonOverALayer) {
    Testing::SceneWorld world;
    world.Engine->GetTemplates().Register("Prefabs/JobLayer", [](engine::GameObject& root) {
        // Anchors at both corners with a zero size delta stretch the layer over its whole parent,
        // which the sample beside the back button relies on.
        root.GetRectTransform().SetAnchorMin({0.0f, 0.0f});
        root.GetRectTransform().SetAnchorMax({1.0f, 1.0f});
        root.GetRectTransform().SetSizeDelta({0.0f, 0.0f});
        root.AddComponent<engine::widgets::Image>()->SetColour(LayerColour);
    });
    for (const auto& [key, text] :
         std::vector<std::pair<std::string, std::string>>{{"GUI/NavJob", "Job"},
                                                          {"GUI/NavEducation", "Study"},
                                                          {"GUI/NavMarital", "Family"},
                                                          {"GUI/NavHealth", "Health"},
                                                          {"GUI/NavHappiness", "Happiness"},
                                                          {"GUI/NavFood", "Food"},
                                                          {"GUI/NavAccommodation", "Home"},
                                                          {"GUI/NavClothes", "Clothes"},
                                                          {"GUI/NavTransport", "Transport"},
                                                          {"GUI/NavBack", "Back"}}) {
        world.Table->Set(key, text);
    }
    world.InstallScene();
    world.Container.Install<GameNavigatorInstaller>();
    // Registered before Build, so that the paths set below can be found.
    BottomNavigationTemplate::Register(world.Engine->GetTemplates());
    world.Content.Bottom = BottomNavigationTemplate::Path;
    world.Content.OverLayers = BottomNavigationTemplate::BackPath;
    engine::render::WidgetRenderer widgets(*m_Renderer, m_Sprites);
    world.Engine->SetRenderer([&] {
        m_Renderer->BeginFrame();
        widgets.Draw(world.Engine->GetScenes());
    });
    world.Build();
    world.Tick();
    const char* out = std::getenv("LIFESIM_BOTTOM_NAV_SCREENSHOT");

    auto main = m_Renderer->ReadPixels();
    if (out) {
        engine::render::SavePng(*main, std::string(out) + "-main.png");
    }
    // Between the buttons of the lower row the bar's own colour shows.
    EXPECT_TRUE(NearColour(PixelAt(*main, 97.5f, 820.0f), BottomNavigationTemplate::BackgroundColour));
    EXPECT_TRUE(NearColour(PixelAt(*main, 195.0f, 300.0f), GameScene::BackgroundColour));

    world.Container.Resolve<GameNavigator>()->OpenJobStore();
    // Lets frames run after the layer is requested, so that the second read shows it.
    world.TickSeconds(0.3f);
    auto layer = m_Renderer->ReadPixels();
    if (out) {
        engine::render::SavePng(*layer, std::string(out) + "-layer.png");
    }
    // The layer covers the screen, the bar included; the back button sits in its lower left corner.
    EXPECT_TRUE(NearColour(PixelAt(*layer, 300.0f, 820.0f), LayerColour));
    // The distance of the button's centre from the left and bottom edges alike.
    const float middle =
        BottomNavigationTemplate::BackButtonMargin + BottomNavigationTemplate::BackButtonSize / 2.0f;
    // Rows count down from the top of a frame 844 high, so 844 - middle is the centre's row and
    // the sample lies 20 below it. The pixel must differ from the layer, which shows that the
    // button is drawn on top.
    EXPECT_FALSE(NearColour(PixelAt(*layer, middle, 844.0f - middle + 20.0f), LayerColour, 30));
    // The callback captures the local widgets and world by reference, so it is removed before they
    // are destroyed.
    world.Engine->SetRenderer({});
}

}  // namespace
}  // namespace GameView
