/*
 * Draws the card games offscreen and checks pixels of the finished picture, to catch cards that
 * the object tree calls open but the renderer still paints face down. A test calls Draw first,
 * which connects the world to the renderer, then plays up to a pick, waits for the turn to end and
 * reads the pixels back. Layout is checked on the same screen with ExpectFits.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "minigames/guesscard/GuessCardScreen.h"
#include "minigames/testing/CardsWorld.h"
#include "minigames/twocards/TwoCardsScreen.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/Fits.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/hints/PopUpHintManager.h"

namespace MiniGames {
namespace {

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;
using GameView::GameLayer;

// The colour looked for at the centre of a card to tell that its back is showing.
constexpr engine::Rgba CardBack{0x2B, 0x4C, 0x9B, 0xFF};

class CardsScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    void Draw() {
        Widgets = std::make_unique<engine::render::WidgetRenderer>(*m_Renderer, m_Sprites);
        // The callback uses both Widgets and the base's renderer, so it is set after Widgets
        // exists and must be removed before either goes away.
        World.Engine->SetRenderer([this] {
            m_Renderer->BeginFrame();
            Widgets->Draw(World.Engine->GetScenes());
        });
        World.Build();
        World.Tick();
    }
    // The centre of an object, in screen pixels from the top-left.
    static engine::Vector2 CentreOf(const engine::GameObject& object) {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre.
        const auto corners = object.GetRectTransform().GetWorldCorners();
        // World Y grows upwards and picture rows grow downwards, hence the flip against the height
        // of 844: corners at Y 400 and 500 have their middle at 450, which is row 394.
        return {(corners[0].X + corners[2].X) / 2.0f, 844.0f - (corners[0].Y + corners[2].Y) / 2.0f};
    }
    void Keep(const char* variable) {
        // With the variable unset nothing is written, so an ordinary run leaves no files behind.
        if (const char* out = std::getenv(variable)) {
            engine::render::SavePng(*m_Renderer->ReadPixels(), out);
        }
    }
    void TearDown() override {
        // Order matters: first the callback that draws with Widgets, then Widgets, which was built
        // on the renderer, and last the base class's own teardown.
        World.Engine->SetRenderer({});
        Widgets.reset();
        OffscreenWidgetTest::TearDown();
    }

    Testing::CardsWorld World;
    std::unique_ptr<engine::render::WidgetRenderer> Widgets;
};

// Set LIFESIM_GUESSCARD_SCREENSHOT=<file.png> to keep the picture.
TEST_F(CardsScreenshotTest, AGuessCardRoundShowsTheDealtCardAndTheCounters) {
    Draw();
    World.Coins->Set(ProjectUtils::BigNumber(1000));
    engine::GameObject* layer = World.Open(GameLayer::CoinsGuessCard);
    ASSERT_NE(layer, nullptr);
    World.Tap(*layer->Find("StartPanel/Start"));
    World.Videos->Answer(true);
    World.Tick();
    // The deck is not arranged here, so the pick may win or lose; the checks below hold in both
    // cases.
    World.Tap(*layer->Find("PlayPanel/Black"));
    World.TickSeconds(0.6f);
    Keep("LIFESIM_GUESSCARD_SCREENSHOT");

    const auto pixels = m_Renderer->ReadPixels();
    const engine::Vector2 card = CentreOf(*layer->Find("Deck"));
    // Tested as "not the back" because the dealt card, and so its face, is not known in advance.
    EXPECT_FALSE(NearColour(PixelAt(*pixels, card.X, card.Y), CardBack, 8))
        << "the dealt card shows its face";
    EXPECT_EQ(layer->Find("DeckInfo/Total")->GetComponent<engine::widgets::Text>()->GetText(), "1/52");
    engine::render::testing::ExpectFits(*layer, *layer, *Widgets);
}

// Set LIFESIM_TWOCARDS_SCREENSHOT=<file.png> to keep the picture.
TEST_F(CardsScreenshotTest, AfterAPickBothCardsOfTheTwoCardsGameLieFaceUp) {
    Draw();
    engine::GameObject* layer = World.Open(GameLayer::StarsTwoCards);
    ASSERT_NE(layer, nullptr);
    World.Tap(*layer->Find("StartPanel/Start"));
    World.Videos->Answer(true);
    World.TickSeconds(1.0f);
    const auto& places = layer->Find("Cards")->GetComponent<Cards::UI::CardDealerUI>()->Places();
    ASSERT_EQ(places.size(), 2u);
    World.Tap(places[0].Card->Picture->GetGameObject());
    // Long enough for the picked card and then the other one to turn.
    World.TickSeconds(1.0f);
    Keep("LIFESIM_TWOCARDS_SCREENSHOT");

    const auto pixels = m_Renderer->ReadPixels();
    // Both places are checked, since a pick reveals the card that was not chosen too.
    for (const auto& place : places) {
        EXPECT_TRUE(place.Card->IsFaceShown());
        const engine::Vector2 at = CentreOf(*place.Panel);
        EXPECT_FALSE(NearColour(PixelAt(*pixels, at.X, at.Y), CardBack, 8));
    }
    engine::render::testing::ExpectFits(*layer, *layer, *Widgets);
}

}  // namespace
}  // namespace MiniGames
