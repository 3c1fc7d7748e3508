/*
 * Plays the two-cards and guess-card games as a player would, by taps on a built world, and checks
 * what the screens, balances and shared game data show afterwards. A test opens a layer through
 * the hub or World.Open, taps the start button, and answers the rewarded video by hand, since a
 * game goes on only from that answer. Time moves only when a test ticks the world, so the tick
 * lengths have to outlast the animations they follow. Progress lives in the container's CardsData
 * and not in the layer, which is what lets a paid game survive a closed screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "minigames/guesscard/Controller.h"
#include "minigames/guesscard/Deck.h"
#include "minigames/guesscard/GarbleDealer.h"
#include "minigames/guesscard/GuessCardScreen.h"
#include "minigames/hub/GamesNames.h"
#include "minigames/testing/CardsWorld.h"
#include "minigames/twocards/TwoCardsScreen.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/navigation/GameNavigator.h"

namespace MiniGames {
namespace {

using GameView::GameLayer;

// GoogleTest builds a new fixture for each test, so balances, video requests and paid games do not
// carry over from one test to the next.
class CardsScreenTest : public testing::Test {
protected:
    CardsScreenTest() {
        World.Build();
        World.Tick();
    }
    std::string TextOf(engine::GameObject& root, std::string_view path) {
        auto* object = root.Find(path);
        return object ? object->GetComponent<engine::widgets::Text>()->GetText() : "<none>";
    }
    // Needs an open two-cards layer, so call it after the layer pointer has been asserted.
    Cards::UI::CardDealerUI& Dealer(engine::GameObject& layer) {
        return *layer.Find("Cards")->GetComponent<Cards::UI::CardDealerUI>();
    }

    Testing::CardsWorld World;
};

// The whole path: hub card, start, video, three picks, reward, and the screen back in its starting
// state.
TEST_F(CardsScreenTest, ATwoCardsGameFromTheHubsCardPaysAfterThreeWonRounds) {
    World.Games()->Unlock(MiniGames::GamesNames::TwoCardsCoins);
    // The coins prize follows from this net income: 3000 here becomes the 15000 coins checked at
    // the end.
    World.Payments.SetNet(3000);
    World.Container.Resolve<GameView::GameNavigator>()->OpenMiniGamesScene();
    World.TickSeconds(1.0f);
    auto* hub = World.Container.Resolve<GameView::LayersManager>()->GetCreatedLayer(GameLayer::MiniGames);
    ASSERT_NE(hub, nullptr);
    World.Tap(*hub->GetGameObject().Find("Games/TwoCardsCoins"));
    World.TickSeconds(1.0f);
    auto* created =
        World.Container.Resolve<GameView::LayersManager>()->GetCreatedLayer(GameLayer::CoinsTwoCards);
    ASSERT_NE(created, nullptr);
    engine::GameObject& layer = created->GetGameObject();
    EXPECT_EQ(TextOf(layer, "Level"), "0/3");
    EXPECT_TRUE(layer.Find("StartPanel")->IsActiveSelf());
    EXPECT_FALSE(layer.Find("Reward/Booster")->IsActiveSelf());

    // Every round of this game wins, wherever the player taps.
    World.Container.Resolve<Cards::CoinsCardsData>()->IsNextGameWinning = true;
    World.Tap(*layer.Find("StartPanel/Start"));
    // A fatal check, because the next line indexes the first request.
    ASSERT_EQ(World.Videos->Requests.size(), 1u);
    EXPECT_EQ(World.Videos->Requests[0].Location, Ads::RewardedVideoLocation::TwoCardsCoins);
    World.Videos->Answer(true);
    World.Tick();
    EXPECT_FALSE(layer.Find("StartPanel")->IsActiveSelf());
    // A reference to the dealer's own list, so the loop below reads the current cards in each
    // round.
    auto& places = Dealer(layer).Places();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_TRUE(places[0].Card->IsPulsing());
    EXPECT_FALSE(places[1].Card->IsPulsing());
    // The second card joins the pulse later than the first; 0.55 s is enough for it to have begun.
    World.TickSeconds(0.55f);
    EXPECT_TRUE(places[1].Card->IsPulsing());

    for (int round = 1; round <= 3; ++round) {
        World.Tap(places[0].Card->Picture->GetGameObject());
        // Either place may hold the turning card, so the check does not depend on where the dealer
        // put it.
        EXPECT_TRUE(places[0].Card->IsTurning() || places[1].Card->IsTurning());
        // A second tap while a card is turning must not count as another pick: the level below
        // still rises by one, to 1/3 after the first round.
        World.Tap(places[1].Card->Picture->GetGameObject());
        World.TickSeconds(0.6f);
        EXPECT_EQ(TextOf(layer, "Level"), std::to_string(round) + "/3");
        // Together with the 0.6 s above, a round gets 2.8 s before the next tap, which leaves time
        // for the cards to be ready for a new pick. The last round has no pick after it.
        World.TickSeconds(round < 3 ? 2.2f : 2.0f);
    }
    World.TickSeconds(1.0f);
    EXPECT_EQ(TextOf(layer, "Level"), "0/3");
    // An exact amount shows that the game pays once: a payment per round would give 45000.
    EXPECT_EQ(World.Coins->Value(), ProjectUtils::BigNumber(15000));
    EXPECT_TRUE(World.Container.Resolve<GameView::DialogManager>()->IsOpened());
    EXPECT_TRUE(layer.Find("StartPanel")->IsActiveSelf());
}

TEST_F(CardsScreenTest, LeavingAPaidGameAndComingBackGoesOnWithoutAVideo) {
    engine::GameObject* layer = World.Open(GameLayer::TicketsTwoCards);
    ASSERT_NE(layer, nullptr);
    World.Tap(*layer->Find("StartPanel/Start"));
    World.Videos->Answer(true);
    World.Tick();
    World.Container.Resolve<GameView::GameNavigator>()->OpenMainLayer();
    World.TickSeconds(1.0f);
    // The layer is fetched anew, while the paid flag comes from the shared data that outlived the
    // first visit.
    layer = World.Open(GameLayer::TicketsTwoCards);
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->Find("StartPanel")->IsActiveSelf());
    EXPECT_EQ(Dealer(*layer).Places().size(), 2u);
    // Still the single request of the first start, so coming back asked for no second video.
    EXPECT_EQ(World.Videos->Requests.size(), 1u);
}

#if LIFESIM_DEVELOPMENT_TOOLS
TEST_F(CardsScreenTest, ADevelopmentModeGameNamesWhatLiesFaceDown) {
    // Set before the layer opens, so that the cards are put on the table with their tooltips.
    World.State->DevelopmentMode = true;
    engine::GameObject* layer = World.Open(GameLayer::CoinsTwoCards);
    ASSERT_NE(layer, nullptr);
    std::multiset<std::string> tooltips;
    for (const auto& place : Dealer(*layer).Places()) {
        ASSERT_TRUE(place.Card->CheatText->GetGameObject().IsActiveSelf());
        tooltips.insert(place.Card->CheatText->GetText());
    }
    // A multiset ignores which place holds the winning card but still counts duplicates, so two
    // "Win" cards would fail.
    EXPECT_EQ(tooltips, (std::multiset<std::string>{"Lose", "Win"}));
}
#endif

TEST_F(CardsScreenTest, AFailedVideoStartsNothing) {
    engine::GameObject* layer = World.Open(GameLayer::StarsTwoCards);
    ASSERT_NE(layer, nullptr);
    World.Tap(*layer->Find("StartPanel/Start"));
    // A failed video must leave both the panel and the paid flag as they were; a flag set here
    // would let the next visit play for free.
    World.Videos->Answer(false);
    World.Tick();
    EXPECT_TRUE(layer->Find("StartPanel")->IsActiveSelf());
    EXPECT_FALSE(World.Container.Resolve<Cards::StarsCardsData>()->IsAdWatched);
}

TEST_F(CardsScreenTest, AGuessCardRoundGoesFromTheStartToTheFlyingReward) {
    // The guess-card game needs something to bet; the last test covers the start with nothing.
    World.Coins->Set(ProjectUtils::BigNumber(1000));
    engine::GameObject* layer = World.Open(GameLayer::CoinsGuessCard);
    ASSERT_NE(layer, nullptr);
    // Red before a start only reminds of it.
    World.Tap(*layer->Find("PlayPanel/Red"));
    auto hints = World.Container.Resolve<GameView::PopUpHintManager>();
    ASSERT_TRUE(hints->IsVisible());
    auto* hint = World.Find("Canvas/HintsLayer/PopUpHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetComponentInChildren<engine::widgets::Text>(true)->GetText(),
              "Deal a card first, then pick a colour");
    hints->Hide();
    World.Tick(30);
    // The early tap on Red took no bet.
    EXPECT_EQ(World.Coins->Value(), ProjectUtils::BigNumber(1000));

    auto deck = World.Container.ResolveAll<GuessCardMiniGame::Deck>().front();
    // Four reds on top: three fair wins, then the rigged dealer turns the fourth into a loss.
    using GuessCardMiniGame::Card;
    using GuessCardMiniGame::Suit;
    // Hearts and diamonds come first, so the list begins with 26 reds, and 4 suits of 13 ranks
    // give the 52 in the counter below. The three rounds stay well inside the reds.
    std::vector<Card> cards;
    for (const Suit suit : {Suit::Hearts, Suit::Diamonds, Suit::Spades, Suit::Clubs}) {
        for (std::uint32_t rank = 0; rank < 13; ++rank) {
            cards.push_back({suit, rank});
        }
    }
    // The picks below count on this order, so a refused deck ends the test here.
    ASSERT_TRUE(deck->Reset(cards));

    for (int round = 1; round <= 3; ++round) {
        World.Tap(*layer->Find("StartPanel/Start"));
        World.Videos->Answer(true);
        World.Tick();
        ASSERT_TRUE(World.Container.ResolveAll<GuessCardMiniGame::Controller>().front()->IsGameStarted())
            << round;
        // Found at position 0 means that the text starts with "Bet: "; the amount itself is left
        // open.
        EXPECT_EQ(TextOf(*layer, "BetInfo/Bet").find("Bet: "), 0u);
        World.Tap(*layer->Find("PlayPanel/Red"));
        World.TickSeconds(0.3f);
        EXPECT_TRUE(
            layer->Find("Deck")->GetComponent<GuessCardMiniGame::GuessCardDeckBehaviour>()->IsFaceShown());
        World.TickSeconds(2.0f);
        // The counter runs on from 1/52 to 3/52, so the deck is not dealt afresh between rounds.
        EXPECT_EQ(TextOf(*layer, "DeckInfo/Total"), std::to_string(round) + "/52");
    }
    EXPECT_GT(World.Coins->Value(), ProjectUtils::BigNumber(1000));
    // Alpha 0x80 is 128 of 255, so the indicator is about half transparent once the round is over.
    EXPECT_EQ(layer->Find("ColorIndicator")->GetComponent<engine::widgets::Image>()->GetColour().A, 0x80);
    EXPECT_TRUE(layer->Find("StartPanel")->IsActiveSelf());
}

TEST_F(CardsScreenTest, WithNothingToBetTheStartShowsItsHintAndLaunchesNothing) {
    engine::GameObject* layer = World.Open(GameLayer::TicketsGuessCard);
    ASSERT_NE(layer, nullptr);
    World.Tap(*layer->Find("StartPanel/Start"));
    // The bet is checked before the video, so a player who cannot bet is not made to watch one.
    EXPECT_TRUE(World.Videos->Requests.empty());
    EXPECT_TRUE(World.Container.Resolve<GameView::PopUpHintManager>()->IsVisible());
    EXPECT_EQ(TextOf(*layer, "Title"), "Colour guess for tickets");
}

}  // namespace
}  // namespace MiniGames
