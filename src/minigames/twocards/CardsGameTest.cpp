/*
 * Plays whole games against fakes that hold back what would take time. A tap leaves the end of the
 * card's turn pending until FinishTurn, and the timer keeps its callback until Fire, so a test can
 * stop between any two steps and close the game or tap again there. Fixture wires the fakes to a
 * real game, dealer and dispatcher, and the event log and reward count show what the game told the
 * outside.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "minigames/twocards/CardsGame.h"
#include "util/random/Random.h"

namespace MiniGames::Cards {
namespace {

// Hiding is instant, while the turn of a picked card waits for FinishTurn. Cards stay after
// HideCardFaces and go only with RemoveCards or the next deal.
class FakeDealerView final : public ICardDealerView {
public:
    void PutCards(const std::vector<CardInfo>& cards, std::function<void(std::int32_t)> onPick,
                  bool cheat) override {
        Cards = cards;
        OnPick = std::move(onPick);
        Cheat = cheat;
        ++Deals;
    }
    bool HasCards() const override { return !Cards.empty(); }
    void HideCardFaces(std::function<void()> callback) override {
        if (callback) {
            callback();
        }
    }
    void AllowClicksOnCards(bool value) override { Clickable = value; }
    void ActivatePulseAnimation(bool isActive) override { Pulsing = isActive; }
    void PickCard(std::int32_t cardNumber, bool, std::function<void()> callback) override {
        Picked.push_back(cardNumber);
        // Kept instead of called, so that a test can act while the card is still turning.
        PendingTurn = std::move(callback);
    }
    void RotateAllCards() override {}
    void SwapCards(std::int32_t first, std::int32_t second) override { Swaps.emplace_back(first, second); }
    void RemoveCards() override { Cards.clear(); }
    void RemovePanels() override {}

    // A tap on the card of that action, then the end of its turn.
    void Tap(CardAction action, bool finishTurn = true) {
        // Takes the first card of that action in table order; if the table has none, nothing is
        // picked.
        for (const auto& card : Cards) {
            if (card.Type.Action == action) {
                OnPick(card.CardNumber);
                break;
            }
        }
        if (finishTurn) {
            FinishTurn();
        }
    }
    void FinishTurn() {
        // The slot is emptied before the call, so a second FinishTurn does nothing and a turn
        // begun inside the callback is not wiped.
        if (auto turn = std::exchange(PendingTurn, nullptr)) {
            turn();
        }
    }

    std::vector<CardInfo> Cards;
    std::function<void(std::int32_t)> OnPick;
    std::function<void()> PendingTurn;
    std::vector<std::int32_t> Picked;
    std::vector<std::pair<std::int32_t, std::int32_t>> Swaps;
    bool Cheat = false, Clickable = false, Pulsing = false;
    int Deals = 0;
};

class FakeGameView final : public ICardsGameView {
public:
    void SetButtonAction(std::function<void()> action) override { Start = std::move(action); }
    void SetMaxLevel(std::int32_t level) override { Max = level; }
    void SetLevel(std::int32_t level) override { Levels.push_back(level); }
    void SetStateButton(ButtonState state) override { State = state; }
    // Needs at least one SetLevel before it, as Levels.back() has no meaning on an empty list.
    // Level 1 of 3 reads "1/3".
    std::string LevelText() const { return std::to_string(Levels.back()) + "/" + std::to_string(Max); }
    std::function<void()> Start;
    std::int32_t Max = 0;
    std::vector<std::int32_t> Levels;
    ButtonState State = ButtonState::Inactive;
};

// Holds one callback at a time: a new Schedule replaces the last one, and Cancel drops it.
class FakeTimer final : public ICardsTimer {
public:
    void Schedule(std::int32_t milliseconds, std::function<void()> callback) override {
        Delay = milliseconds;
        Pending = std::move(callback);
    }
    void Cancel() override { Pending = nullptr; }
    void Fire() {
        // Emptied first, because the callback may schedule the next wait, which must survive this
        // call.
        if (auto pending = std::exchange(Pending, nullptr)) {
            pending();
        }
    }
    std::function<void()> Pending;
    std::int32_t Delay = 0;
};

// A count and not a flag, so that a reward paid twice shows.
class CountingReward final : public IRewardProcessor {
public:
    void OnReward() override { ++Count; }
    int Count = 0;
};

class RecordingHandler final : public ICardsEventsHandler {
public:
    void OnGameStarted(std::string_view) override { Log.push_back("start"); }
    void OnCardOpened(std::string_view, std::uint32_t step, bool success) override {
        // A winning first card reads "card0+", a losing second one "card1-".
        Log.push_back("card" + std::to_string(step) + (success ? "+" : "-"));
    }
    void OnGameFinished(std::string_view, bool success) override { Log.push_back(success ? "won" : "lost"); }
    std::vector<std::string> Log;
};

// The winning cards come first, so Pack(1, 3) makes card 0 the winner and cards 1 to 3 the losers.
std::vector<PackCard> Pack(int winning, int losing) {
    return {{{"Win", CardAction::Win, "Face", "Back"}, winning},
            {{"Lose", CardAction::Lose, "Face", "Back"}, losing}};
}

// The game gets plain pointers to the views and the timer, so Game is declared after them and is
// released first.
struct Fixture {
    FakeDealerView Dealer;
    FakeGameView View;
    FakeTimer Timer;
    std::shared_ptr<CoinsCardsData> Data = std::make_shared<CoinsCardsData>();
    std::shared_ptr<CountingReward> Reward = std::make_shared<CountingReward>();
    std::shared_ptr<RecordingHandler> Events = std::make_shared<RecordingHandler>();
    std::shared_ptr<CardsEventsDispatcher> Dispatcher = std::make_shared<CardsEventsDispatcher>();
    std::shared_ptr<CardsGame> Game;

    explicit Fixture(std::vector<PackCard> pack = Pack(1, 1), std::int32_t onTable = 2) {
        Dispatcher->AddHandler(Events);
        Game = CardsGame::Create({"TwoCardsCoins", Data, &View, GameRules{3, 1, onTable}, &Dealer,
                                  std::move(pack), Reward, Dispatcher,
                                  std::make_shared<ProjectUtils::Random>(3), &Timer});
    }
    // A won round up to the next deal.
    void WinRound() {
        Dealer.Tap(CardAction::Win);
        // Ends the wait after the win; the game then hides the cards, shuffles and deals again.
        Timer.Fire();
    }
};

// The third win shows 3/3 at once, but the reward comes only when the wait ends, and the later
// Finish must not pay it again.
TEST(CardsGameTest, ThreeWinsGoFromZeroToThreeAndPayOnce) {
    Fixture f;
    f.Game->Start(false);
    EXPECT_EQ(f.View.LevelText(), "0/3");
    EXPECT_EQ(f.View.State, ButtonState::Start);
    EXPECT_FALSE(f.Dealer.Clickable);
    f.View.Start();
    EXPECT_TRUE(f.Dealer.Pulsing);
    EXPECT_TRUE(f.Data->IsAdWatched);
    f.WinRound();
    EXPECT_EQ(f.View.LevelText(), "1/3");
    f.WinRound();
    f.Dealer.Tap(CardAction::Win);
    EXPECT_EQ(f.View.LevelText(), "3/3");
    EXPECT_EQ(f.Timer.Delay, CardsGame::DelayAfterCardsHide);
    // The game is won but the wait is still running, so nothing is paid yet.
    EXPECT_EQ(f.Reward->Count, 0);
    f.Timer.Fire();
    EXPECT_EQ(f.Reward->Count, 1);
    EXPECT_EQ(f.View.LevelText(), "0/3");
    EXPECT_EQ(f.View.State, ButtonState::Start);
    EXPECT_FALSE(f.Data->IsAdWatched);
    EXPECT_EQ(f.Events->Log, (std::vector<std::string>{"start", "card0+", "card1+", "card2+", "won"}));
    f.Game->Finish();
    EXPECT_EQ(f.Reward->Count, 1);
}

// Two wins bring the level to 2, and the losing card takes it back to 0 at once. The Again button
// comes only after the wait.
TEST(CardsGameTest, ALosingPickEndsTheGameWithoutAReward) {
    Fixture f;
    f.Game->Start(false);
    f.View.Start();
    f.WinRound();
    f.WinRound();
    f.Dealer.Tap(CardAction::Lose);
    EXPECT_EQ(f.View.LevelText(), "0/3");
    EXPECT_FALSE(f.Data->IsAdWatched);
    f.Timer.Fire();
    EXPECT_EQ(f.View.State, ButtonState::Again);
    EXPECT_EQ(f.Reward->Count, 0);
    EXPECT_EQ(f.Events->Log.back(), "lost");
}

// Both cards of the pack lie on the table, so each losing tap is swapped with the other, winning
// card: three taps, three swaps, one reward. The end of the game clears the mark in the data, so
// the next one is not rigged.
TEST(CardsGameTest, ARiggedGameWinsEveryRoundWhereThePlayerTapped) {
    Fixture f;
    f.Data->IsNextGameWinning = true;
    f.Game->Start(false);
    f.View.Start();
    for (int round = 0; round < 3; ++round) {
        f.Dealer.Tap(CardAction::Lose);
        f.Timer.Fire();
    }
    EXPECT_EQ(f.Reward->Count, 1);
    EXPECT_EQ(f.Dealer.Swaps.size(), 3u);
    EXPECT_FALSE(f.Data->IsNextGameWinning);
}

// Two of four cards are dealt, so the dealer can't go by card numbers and looks for a winning card
// on the table instead.
TEST(CardsGameTest, ARiggedPickInALargerPackTurnsAWinningCardOnTheTable) {
    Fixture f(Pack(1, 3), 2);
    f.Data->IsNextGameWinning = true;
    f.Game->Start(false);
    f.View.Start();
    // Deal until the winning card lies on the table beside a losing one.
    for (int attempt = 0; attempt < 50; ++attempt) {
        const auto& table = f.Game->Dealer().CardsOnTable();
        if (std::any_of(table.begin(), table.end(),
                        [](const auto& c) { return c.Type.Action == CardAction::Win; })) {
            break;
        }
        f.Dealer.Tap(CardAction::Lose);
        f.Timer.Fire();
    }
    // Leaves only the events of the tap below in the log.
    f.Events->Log.clear();
    f.Dealer.Tap(CardAction::Lose);
    // One win doesn't end the game, so the last entry is the card's own, and its last character is
    // the outcome.
    EXPECT_EQ(f.Events->Log.back().back(), '+');
}

TEST(CardsGameTest, TapsDuringTheTurnAreIgnored) {
    Fixture f;
    f.Game->Start(false);
    f.View.Start();
    f.Dealer.Tap(CardAction::Lose, false);
    f.Dealer.Tap(CardAction::Win, false);
    f.Dealer.Tap(CardAction::Lose, false);
    EXPECT_EQ(f.Dealer.Picked.size(), 1u);
    // The card is logged when it is picked, but "lost" would come only with the end of the turn,
    // which this test holds back.
    EXPECT_EQ(f.Events->Log, (std::vector<std::string>{"start", "card0-"}));
}

// Finish leaves the data alone: level 1 and the payment are still there, so the second Start opens
// the cards to taps at once and logs no second "start".
TEST(CardsGameTest, LeavingAPaidGameAndComingBackGoesOnAtItsLevel) {
    Fixture f;
    f.Game->Start(false);
    f.View.Start();
    f.WinRound();
    f.Game->Finish();
    EXPECT_TRUE(f.Dealer.Cards.empty());
    f.Game->Start(false);
    EXPECT_EQ(f.View.LevelText(), "1/3");
    EXPECT_EQ(f.View.State, ButtonState::Further);
    EXPECT_TRUE(f.Dealer.Clickable);
    EXPECT_EQ(f.Events->Log, (std::vector<std::string>{"start", "card0+"}));
}

// First the game is closed after one win, and the dropped timer must not deal. Then it goes on
// from level 1, two more wins make three, and Finish pays in place of the cancelled wait.
TEST(CardsGameTest, ClosingDuringTheWaitCancelsTheDealButNeverTheReward) {
    Fixture f;
    f.Game->Start(false);
    f.View.Start();
    f.Dealer.Tap(CardAction::Win);
    const int deals = f.Dealer.Deals;
    f.Game->Finish();
    f.Timer.Fire();
    EXPECT_EQ(f.Dealer.Deals, deals);

    f.Game->Start(false);
    f.WinRound();
    f.Dealer.Tap(CardAction::Win);
    f.Game->Finish();
    EXPECT_EQ(f.Reward->Count, 1);
    // Finish cancelled the wait, so there is nothing left to fire and no second payment.
    f.Timer.Fire();
    EXPECT_EQ(f.Reward->Count, 1);
}

TEST(CardsGameTest, CheatTooltipsAndDealingLimits) {
    Fixture f(Pack(1, 0), 2);
    f.Game->Start(true);
    EXPECT_TRUE(f.Dealer.Cheat);
    // Two cards were asked for, but the pack holds one, so one is dealt.
    EXPECT_EQ(f.Dealer.Cards.size(), 1u);
    // A dealer works without a view; the count is checked before any card moves.
    CardDealer dealer(CardsGame::CreatePack(Pack(1, 1)), nullptr, std::make_shared<ProjectUtils::Random>(1));
    EXPECT_THROW(dealer.PutCardsOnTable(-1, false), std::out_of_range);
}

// The step is 0 before any game, rises to 1 with the first card, and the start sets it back to 0.
// Added twice, the handler still logs four entries for four events, and none after its removal.
TEST(CardsEventsDispatcherTest, StepsCountWithinAGameAndAHandlerIsHeldOnce) {
    CardsEventsDispatcher dispatcher;
    auto handler = std::make_shared<RecordingHandler>();
    dispatcher.AddHandler(handler);
    dispatcher.AddHandler(handler);
    dispatcher.OnCardOpened("TwoCardsCoins", true);
    dispatcher.OnGameStarted("TwoCardsCoins");
    dispatcher.OnCardOpened("TwoCardsCoins", true);
    dispatcher.OnCardOpened("TwoCardsCoins", false);
    EXPECT_EQ(handler->Log, (std::vector<std::string>{"card0+", "start", "card0+", "card1-"}));
    dispatcher.RemoveHandler(handler.get());
    dispatcher.OnGameFinished("TwoCardsCoins", true);
    EXPECT_EQ(handler->Log.size(), 4u);
}

}  // namespace
}  // namespace MiniGames::Cards
