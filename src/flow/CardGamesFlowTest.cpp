/*
 * Plays the two-card car game through its layer: the controller is given a car, the layer opens,
 * and three rounds are played by tapping a card and letting frames run. The controller must get
 * the car before the layer opens, as the game is already under way when the layer appears.
 */
#include <gtest/gtest.h>

#include <memory>

#include "collections/cars/cards/CarMiniGameController.h"
#include "collections/cars/model/CarsCollection.h"
#include "engine/GameObject.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "minigames/twocards/TwoCardsScreen.h"
#include "shell/scene/layers/LayersManager.h"

namespace ProjectUtils {
namespace {

class CardGamesFlowTest : public Testing::NewLifeTest {};

// The car screen's play button prepares the game and opens its layer; "CarsCollection10" wins its
// first game, which starts at once.
TEST_F(CardGamesFlowTest, TheCarGameOpenedForACarStartsAtOnceAndAWinGivesTheCar) {
    const auto cars = Resolve<GameCollection::CarsCollection>();
    const auto car = cars->GetItem(std::string_view("CarsCollection10"));
    ASSERT_NE(car, nullptr);
    Resolve<GameCollection::CarMiniGameController>()->InitGame(car);
    const auto layers = Resolve<GameView::LayersManager>();
    layers->OpenLocation(GameView::GameLayer::CarTwoCards);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    auto* created = layers->GetCreatedLayer(GameView::GameLayer::CarTwoCards);
    ASSERT_NE(created, nullptr);
    engine::GameObject& layer = created->GetGameObject();
    // A hidden start panel tells that the game is running without a tap to begin it.
    EXPECT_FALSE(layer.Find("StartPanel")->IsActiveSelf());

    Testing::PlayerDriver player(*Game);
    const auto& places = layer.Find("Cards")->GetComponent<MiniGames::Cards::UI::CardDealerUI>()->Places();
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(places.size(), 2u);
        // The second of the two cards is tapped in all three rounds.
        player.Tap(places[1].Card->Picture->GetGameObject());
        // Gives the round time to play out, so that the next pair is in place before the next tap.
        Game->Tick(240);
    }
    EXPECT_TRUE(car->IsCollected());
    // The three rounds make up one game, so they count as a single attempt.
    EXPECT_EQ(Resolve<GameCollection::CarMiniGameController>()->GetGame("CarsCollection10").AttemptsCount(),
              1u);
}

}  // namespace
}  // namespace ProjectUtils
