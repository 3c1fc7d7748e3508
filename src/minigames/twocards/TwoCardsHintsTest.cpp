/*
 * Checks when the hint hands show and hide, what the coins prize label reads, and the tap count of
 * the cheat condition. The timing tests step the world to just before and just after a delay, so a
 * wait that is too short fails as surely as one that is too long. Most events come from real taps
 * on the screen; the losing pick is sent through the dispatcher, because a real pick could also
 * win.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Text.h"
#include "minigames/testing/CardsWorld.h"
#include "minigames/twocards/TwoCardsScreen.h"
#include "shell/navigation/GameNavigator.h"
#include "util/ui/kit/ScreenKit.h"

namespace MiniGames {
namespace {

using GameView::GameLayer;

class TwoCardsHintsTest : public testing::Test {
protected:
    TwoCardsHintsTest() {
        World.Build();
        World.Tick();
    }
    // Whether each hand under the cards shows.
    std::vector<bool> Shown(engine::GameObject& layer) {
        // Activity in the hierarchy counts, so the hands of a closed layer read as hidden whatever
        // their own flags say.
        std::vector<bool> shown;
        for (engine::GameObject* hint :
             layer.Find("Hints")->GetComponent<Cards::UI::TwoCardsHintsBehaviour>()->Hints) {
            shown.push_back(hint->IsActiveInHierarchy());
        }
        return shown;
    }
    // Comparing with a list of two also fails if the layer has more or fewer hands.
    const std::vector<bool> None{false, false};
    const std::vector<bool> Both{true, true};

    Testing::CardsWorld World;
};

TEST_F(TwoCardsHintsTest, TheHandsComeHalfASecondAfterAStartGoWithAPickAndComeBackForTheNextRound) {
    engine::GameObject* layer = World.Open(GameLayer::CoinsTwoCards);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(Shown(*layer), None) << "nothing to pick before a start";

    // Makes the first pick a certain win, without which no hands would come back for a second
    // round.
    World.Container.Resolve<Cards::CoinsCardsData>()->IsNextGameWinning = true;
    World.Tap(*layer->Find("StartPanel/Start"));
    World.Videos->Answer(true);
    World.Tick();
    // 0.4 s is short of the half-second delay; the 0.2 s that follow bring it to 0.6 s, just past
    // it.
    World.TickSeconds(0.4f);
    EXPECT_EQ(Shown(*layer), None);
    World.TickSeconds(0.2f);
    ASSERT_EQ(Shown(*layer), Both);
    // A hand swings up and down towards its card while it shows.
    engine::RectTransform& hand = layer->Find("Hints/Hint1/Hand")->GetRectTransform();
    // Read about 0.1 s into the swing. By 0.2 s later the hand is further along the same 0.4 s
    // rise, so the two heights differ.
    const float low = hand.GetAnchoredPosition().Y;
    World.TickSeconds(0.2f);
    EXPECT_NE(hand.GetAnchoredPosition().Y, low);

    auto& places = layer->Find("Cards")->GetComponent<Cards::UI::CardDealerUI>()->Places();
    World.Tap(places[0].Card->Picture->GetGameObject());
    EXPECT_EQ(Shown(*layer), None) << "hidden as soon as a card opens";
    // 2.9 s and then 0.2 s more bracket the 3 s wait for the next round.
    World.TickSeconds(2.9f);
    EXPECT_EQ(Shown(*layer), None);
    World.TickSeconds(0.2f);
    EXPECT_EQ(Shown(*layer), Both) << "back for the second round's pick";

    // Leaving hides them; a paid game that comes back shows them again after half a second.
    World.Container.Resolve<GameView::GameNavigator>()->OpenMainLayer();
    World.TickSeconds(1.0f);
    EXPECT_EQ(Shown(*layer), None);
    layer = World.Open(GameLayer::CoinsTwoCards);
    ASSERT_NE(layer, nullptr);
    // No start and no video this time: the paid flag alone sets off the half-second wait.
    World.TickSeconds(0.6f);
    EXPECT_EQ(Shown(*layer), Both);
}

TEST_F(TwoCardsHintsTest, ALosingCardTakesTheHandsAwayAndNoNextRoundBringsThemBack) {
    engine::GameObject* layer = World.Open(GameLayer::StarsTwoCards);
    ASSERT_NE(layer, nullptr);
    World.Tap(*layer->Find("StartPanel/Start"));
    World.Videos->Answer(true);
    World.Tick();
    World.TickSeconds(0.6f);
    ASSERT_EQ(Shown(*layer), Both);
    // What the game tells of a losing pick and its end.
    const auto dispatcher = World.Container.Resolve<Cards::CardsEventsDispatcher>();
    dispatcher->OnCardOpened("TwoCardsStars", false);
    EXPECT_EQ(Shown(*layer), None);
    // Four seconds outlast the 3 s wait a winning card would have started.
    World.TickSeconds(4.0f);
    EXPECT_EQ(Shown(*layer), None);
    // The end follows at once, while the half-second wait of the start is still pending; one
    // second later that wait would have shown the hands.
    dispatcher->OnGameStarted("TwoCardsStars");
    dispatcher->OnGameFinished("TwoCardsStars", false);
    World.TickSeconds(1.0f);
    EXPECT_EQ(Shown(*layer), None) << "an end cancels the wait of a start";
}

TEST_F(TwoCardsHintsTest, TheCoinsGamesPrizeIsTheUnboostedRewardReadEachTimeTheLayerShows) {
    World.Payments.SetNet(3000);
    engine::GameObject* layer = World.Open(GameLayer::CoinsTwoCards);
    ASSERT_NE(layer, nullptr);
    auto* prize = layer->Find("StartPanel/Prize")->GetComponent<engine::widgets::Text>();
    // The same net of 3000 that pays 15000 coins in a full game, shown in short form.
    EXPECT_EQ(prize->GetText(), "Base prize: 15K");

    // Changed before the layer is opened again, because the label reads the reward when it is
    // enabled and not while it stays on screen.
    World.Payments.SetNet(800);
    World.Container.Resolve<GameView::GameNavigator>()->OpenMainLayer();
    World.TickSeconds(1.0f);
    layer = World.Open(GameLayer::CoinsTwoCards);
    ASSERT_NE(layer, nullptr);
    // 800 a month is below the least prize of 5000.
    EXPECT_EQ(layer->Find("StartPanel/Prize")->GetComponent<engine::widgets::Text>()->GetText(),
              "Base prize: 5000");
    for (GameLayer other : {GameLayer::TicketsTwoCards, GameLayer::StarsTwoCards}) {
        World.Container.Resolve<GameView::GameNavigator>()->OpenMainLayer();
        World.TickSeconds(1.0f);
        engine::GameObject* otherLayer = World.Open(other);
        ASSERT_NE(otherLayer, nullptr);
        // The object itself must be absent, not merely hidden.
        EXPECT_EQ(otherLayer->Find("StartPanel/Prize"), nullptr) << "only the coins game shows it";
    }
}

#if LIFESIM_DEVELOPMENT_TOOLS
TEST_F(TwoCardsHintsTest, TheCheatConditionIsMetFromTheTenthTapOn) {
    engine::GameObject* layer = World.Open(GameLayer::CoinsTwoCards);
    ASSERT_NE(layer, nullptr);
    engine::GameObject* corner = layer->CreateChild("Corner");
    ScreenKit::PlaceTopLeft(*corner, 0.0f, 0.0f, 60.0f, 60.0f);
    ScreenKit::Icon(*corner, "button");
    auto* condition = corner->AddComponent<Cards::UI::CheatCondition>();
    // Nine taps bring the count to one short of the threshold.
    for (int tap = 1; tap <= 9; ++tap) {
        World.Tap(*corner);
    }
    EXPECT_FALSE(condition->IsConditionMet());
    World.Tap(*corner);
    EXPECT_TRUE(condition->IsConditionMet());
    // An eleventh tap must not undo the condition: it holds from ten taps upwards, not at exactly
    // ten.
    World.Tap(*corner);
    EXPECT_TRUE(condition->IsConditionMet());
}
#endif

}  // namespace
}  // namespace MiniGames
