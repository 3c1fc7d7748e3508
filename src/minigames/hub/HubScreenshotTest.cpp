/*
 * Builds the mini-games world, draws it offscreen and checks both the pixels and the layout of the
 * hub and of the main view's button. Draw connects the world's engine to the test's renderer;
 * after that each tick can produce a frame to read back. The tests tell a locked look from an open
 * one by the colour at one point near the top of a card, and use ExpectFits for the texts. The
 * language test only measures, and never sets a renderer on the engine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/widgets/Image.h"
#include "minigames/hub/MiniGamesButtonBehaviour.h"
#include "minigames/testing/HubWorld.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/Fits.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/navigation/GameNavigator.h"
#include "shell/scene/layers/LayersManager.h"

namespace MiniGames {
namespace {

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

class HubScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    // The world's frames drawn into the test's window.
    void Draw(Testing::HubWorld& world) {
        Widgets = std::make_unique<engine::render::WidgetRenderer>(*m_Renderer, m_Sprites);
        // The callback holds the fixture and the world by reference, so the tests that call Draw
        // clear it again as their last step.
        world.Engine->SetRenderer([this, &world] {
            m_Renderer->BeginFrame();
            Widgets->Draw(world.Engine->GetScenes());
        });
    }

    std::unique_ptr<engine::render::WidgetRenderer> Widgets;
};

// The middle of an object's top strip, in screen pixels from the top-left.
engine::Vector2 TopStripOf(const engine::GameObject& object) {
    // Corner 0 is the lower left and corner 2 the upper right, with Y growing upwards. Pixels
    // count downwards, so Y is flipped: a top edge at 800 gives 844 - 800 + 6 = 50, six pixels
    // below the edge at 44.
    const auto corners = object.GetRectTransform().GetWorldCorners();
    return {(corners[0].X + corners[2].X) / 2.0f, 844.0f - corners[2].Y + 6.0f};
}

// Set LIFESIM_MINIGAMES_SCREENSHOT=<file.png> to keep the hub's picture.
TEST_F(HubScreenshotTest, TheHubShowsItsGamesOpenOrLockedInTwoColumnsOnTheScreen) {
    Testing::HubWorld world;
    Draw(world);
    world.Build();
    world.Tick();
    // This job opens Slots, TwoCardsCoins and TwoCardsTickets, so both looks are on the screen at
    // once.
    world.TakeJob("Job2.2");
    world.Container.Resolve<GameView::GameNavigator>()->OpenMiniGamesScene();
    world.TickSeconds(1.0f);
    auto pixels = m_Renderer->ReadPixels();
    // The picture is written before the checks below, so a failing run still leaves one to look
    // at.
    if (const char* out = std::getenv("LIFESIM_MINIGAMES_SCREENSHOT")) {
        engine::render::SavePng(*pixels, out);
    }

    auto* layer =
        world.Container.Resolve<GameView::LayersManager>()->GetCreatedLayer(GameView::GameLayer::MiniGames);
    ASSERT_NE(layer, nullptr);
    engine::GameObject& hub = layer->GetGameObject();
    engine::render::testing::ExpectFits(hub, hub, *Widgets);
    const engine::Rgba open{0xFF, 0xE7, 0xA8, 0xFF};
    const engine::Rgba locked{0xE4, 0xDE, 0xD4, 0xFF};
    for (const auto& game : MiniGamesButtonBehaviour::Settings()) {
        const bool isOpen =
            game.Name == "Slots" || game.Name == "TwoCardsCoins" || game.Name == "TwoCardsTickets";
        const engine::Vector2 at = TopStripOf(*hub.Find("Games/" + std::string(game.Name)));
        EXPECT_TRUE(NearColour(PixelAt(*pixels, at.X, at.Y), isOpen ? open : locked, 8)) << game.Name;
    }
    // Two columns: the cards of one row side by side, the next row below.
    const auto slots = hub.Find("Games/Slots")->GetRectTransform().GetWorldCorners();
    const auto coins = hub.Find("Games/TwoCardsCoins")->GetRectTransform().GetWorldCorners();
    const auto tickets = hub.Find("Games/TwoCardsTickets")->GetRectTransform().GetWorldCorners();
    // The order on the screen is not that of the Settings table: TwoCardsCoins stands beside
    // Slots, and TwoCardsTickets starts the next row under it.
    EXPECT_FLOAT_EQ(slots[0].Y, coins[0].Y);
    EXPECT_GT(coins[0].X, slots[2].X);
    EXPECT_LT(tickets[2].Y, slots[0].Y);
    EXPECT_FLOAT_EQ(tickets[0].X, slots[0].X);
    world.Engine->SetRenderer({});
}

// The main view's button in its locked look, then open.
TEST_F(HubScreenshotTest, TheMainViewsButtonSitsInTheLowerLeftCornerInItsTwoLooks) {
    Testing::HubWorld world;
    Draw(world);
    world.Build();
    world.Tick();
    engine::GameObject* button = world.Find("Canvas/MainView/Content/MiniGamesButton");
    ASSERT_NE(button, nullptr);
    engine::render::testing::ExpectFits(*world.Find("Canvas/MainView/Content"), *button, *Widgets);
    // The point is taken once and used for both looks, so the button must not move when it opens.
    const engine::Vector2 at = TopStripOf(*button);
    EXPECT_TRUE(NearColour(PixelAt(*m_Renderer->ReadPixels(), at.X, at.Y), {0xE4, 0xDE, 0xD4, 0xFF}, 8));
    world.TakeJob("Job1.1");
    // Taking the job changes the state; the post tells the views to refresh, and the tick draws
    // the frame that is read next.
    world.Dispatcher->Post();
    world.Tick();
    EXPECT_TRUE(NearColour(PixelAt(*m_Renderer->ReadPixels(), at.X, at.Y), {0xFF, 0xE7, 0xA8, 0xFF}, 8));
    world.Engine->SetRenderer({});
}

// The cards' texts in the languages our fonts draw fully: titles and locks fit in every one.
TEST_F(HubScreenshotTest, TheCardsTextsFitInEachLanguage) {
    for (const char* language : {"en", "es", "pt-BR", "de", "fr", "ru", "tr"}) {
        SCOPED_TRACE(language);
        Testing::HubWorld world;
        // The language goes in before Build because a game's button sets its title once, in Start.
        world.LoadLanguage(language);
        engine::render::WidgetRenderer widgets(*m_Renderer, m_Sprites);
        world.Build();
        world.Tick();
        world.Container.Resolve<GameView::LayersManager>()->OpenLocation(GameView::GameLayer::MiniGames);
        world.TickSeconds(0.5f);
        auto* layer = world.Container.Resolve<GameView::LayersManager>()->GetCreatedLayer(
            GameView::GameLayer::MiniGames);
        ASSERT_NE(layer, nullptr);
        engine::render::testing::ExpectFits(layer->GetGameObject(), layer->GetGameObject(), widgets);
        engine::GameObject* button = world.Find("Canvas/MainView/Content/MiniGamesButton");
        engine::render::testing::ExpectFits(*button, *button, widgets);
    }
}

}  // namespace
}  // namespace MiniGames
