/*
 * Builds the slots layer from its templates in a test world, drives it and checks what comes out.
 * The first test draws the layer offscreen, forces a win and compares widget state and single
 * pixels with the expected result. The second sends no frame to the renderer and only measures the
 * cash back text under two translations. Both need the installers and the templates in place
 * before the factory creates the layer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/widgets/Text.h"
#include "minigames/slots/SlotsAnimationInstaller.h"
#include "minigames/slots/SlotsSymbolInstaller.h"
#include "minigames/slots/bet/CashBack.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "minigames/slots/reels/SlotsBehaviour.h"
#include "minigames/slots/screen/SlotsLayerTemplates.h"
#include "minigames/testing/SlotsWorld.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/Fits.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/scene/layers/GameLayerFactory.h"

namespace SlotsView {
namespace {

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

// The middle of an object, in screen pixels from the top-left.
engine::Vector2 MiddleOf(const engine::GameObject& object) {
    // Corners 0 and 2 are diagonal opposites, so their mean is the centre. World Y grows upwards
    // and picture rows grow downwards, hence the subtraction from 844: corners at Y 400 and 500
    // have their middle at 450, which is row 394.
    const auto corners = object.GetRectTransform().GetWorldCorners();
    return {(corners[0].X + corners[2].X) / 2.0f, 844.0f - (corners[0].Y + corners[2].Y) / 2.0f};
}

class SlotsScreenshotTest : public engine::render::testing::OffscreenWidgetTest {};

// Set LIFESIM_SLOTS_LAYER_SCREENSHOT=<file.png> to keep the machine's picture after a win.
TEST_F(SlotsScreenshotTest, AfterAWinTheReelsRestOnTheLineAndTheWinPanelShowsWhatItPaid) {
    SlotsIntegration::Testing::SlotsWorld world(3);
    world.Container.Install<ProjectConfig::SlotsSymbolInstaller>();
    world.Container.Install<ProjectConfig::SlotsAnimationInstaller>();
    SlotsLayerTemplates::Register(world.Engine->GetTemplates());
    engine::render::WidgetRenderer widgets(*m_Renderer, m_Sprites);
    GameView::Testing::DialogWorld::Stretch(*world.Screen);
    // The callback refers to the local widget renderer and world, so it may run only while both
    // are alive.
    world.Engine->SetRenderer([this, &world, &widgets] {
        m_Renderer->BeginFrame();
        widgets.Draw(world.Engine->GetScenes());
    });
    engine::GameObject* layer = world.Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(
        GameView::GameLayerFactory::PathOf(GameView::GameLayer::Slots), world.Screen);
    ASSERT_NE(layer, nullptr);
    world.TickSeconds(0.5f);
    // The winning step has to be set before the tap, so that the spin started by the tap is a win
    // and the win panel has something to show.
    world.Get<SlotsIntegration::GuaranteeWinningSteps>()->SetSteps({true});
    world.TapAt(*layer->Find("Spin"));
    ASSERT_TRUE(world.Spins().IsRunning());
    // The symbols are copied while the spin is running, so the check on the resting reels below
    // does not depend on what the controller holds by then.
    const SpinSymbols drawn = *world.Spins().Symbols();
    // The pause has to be long enough for the reels to come to rest, yet short enough that the win
    // panel has not been hidden again.
    world.TickSeconds(2.2f);
    auto pixels = m_Renderer->ReadPixels();
    // The picture is written before the checks, so it is kept even when one of them fails.
    if (const char* out = std::getenv("LIFESIM_SLOTS_LAYER_SCREENSHOT")) {
        engine::render::SavePng(*pixels, out);
    }

    ASSERT_TRUE(layer->Find("WinPanel")->IsActiveSelf());
    const std::string reward =
        layer->Find("WinPanel/Reward")->GetComponent<engine::widgets::Text>()->GetText();
    EXPECT_EQ(reward.front(), '+') << reward;
    auto* slots = layer->Find("Machine")->GetComponent<SlotsBehaviour>();
    for (std::size_t i = 0; i < 3; ++i) {
        // A tape has its own symbol indices, so the drawn symbol is converted by the same tape
        // before it is compared with the index the animation points at.
        EXPECT_EQ(slots->Tapes[i]->GetAnimation()->GetPointedSymbolIndex(),
                  slots->Tapes[i]->ConvertSymbol(drawn[i]));
    }
    for (const char* part : {"Title", "Pot", "PayTable", "WinPanel", "Spin", "Offers"}) {
        SCOPED_TRACE(part);
        engine::render::testing::ExpectFits(*layer, *layer->Find(part), widgets);
    }
    // The win panel's green at its left edge, the machine's red frame between two reels.
    const auto panel = layer->Find("WinPanel")->GetRectTransform().GetWorldCorners();
    // The sample lies 6 pixels inside the left edge at half height, close to the edge to stay off
    // the panel's text. The last argument is the colour tolerance.
    EXPECT_TRUE(NearColour(PixelAt(*pixels, panel[0].X + 6.0f, 844.0f - (panel[0].Y + panel[2].Y) / 2.0f),
                           {0xC8, 0xF2, 0xC2, 0xFF}, 8));
    const engine::Vector2 first = MiddleOf(*layer->Find("Machine/Reel0"));
    const engine::Vector2 second = MiddleOf(*layer->Find("Machine/Reel1"));
    // Halfway between the centres of two neighbouring reels lies the gap where the frame shows
    // through.
    EXPECT_TRUE(
        NearColour(PixelAt(*pixels, (first.X + second.X) / 2.0f, first.Y), {0xB2, 0x3A, 0x48, 0xFF}, 8));
    // The window over the middle icon draws the drawn symbol's picture, not the reel's white.
    EXPECT_FALSE(NearColour(PixelAt(*pixels, first.X, first.Y), {0xFF, 0xFF, 0xFF, 0xFF}, 4));
    // The widget renderer is declared after the world and so is destroyed first. Clearing the
    // callback keeps the engine from holding a reference to it.
    world.Engine->SetRenderer({});
}

}  // namespace
}  // namespace SlotsView

namespace SlotsView {
namespace {

// The cash back so far stands on one line beside the title, in the longest of the languages too.
TEST_F(SlotsScreenshotTest, TheCashBackStaysOnOneLineBesideTheTitle) {
    SlotsIntegration::Testing::SlotsWorld world(1, true);
    world.Container.Install<ProjectConfig::SlotsSymbolInstaller>();
    world.Container.Install<ProjectConfig::SlotsAnimationInstaller>();
    SlotsLayerTemplates::Register(world.Engine->GetTemplates());
    engine::render::WidgetRenderer widgets(*m_Renderer, m_Sprites);
    GameView::Testing::DialogWorld::Stretch(*world.Screen);
    engine::GameObject* layer = world.Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(
        GameView::GameLayerFactory::PathOf(GameView::GameLayer::Slots), world.Screen);
    ASSERT_NE(layer, nullptr);
    // A non-zero amount is needed for the text to be shown at all.
    world.Get<SlotsIntegration::CashBack>()->Add(ProjectUtils::BigNumber(10));
    for (const char* pattern : {"Cash back: {0}", "Remboursement : {0}"}) {
        SCOPED_TRACE(pattern);
        world.Table->Set("Slots/CashBack", pattern);
        // Changing the table does not redraw the text by itself here; the post and the tick let
        // the layer pick up the new pattern.
        world.Dispatcher->Post();
        world.Tick();
        engine::GameObject* amount = layer->Find("CashBackHolder/CashBack");
        ASSERT_TRUE(amount->IsActiveInHierarchy());
        auto* text = amount->GetComponent<engine::widgets::Text>();
        const auto corners = amount->GetRectTransform().GetWorldCorners();
        // The text is laid out in the width of its own rectangle, so a pattern too long for it
        // would wrap and give more than one line.
        EXPECT_EQ(text->GetLayout(widgets, corners[2].X - corners[0].X).Lines.size(), 1u) << text->GetText();
        engine::render::testing::ExpectFits(*layer, *amount, widgets);
    }
}

}  // namespace
}  // namespace SlotsView
