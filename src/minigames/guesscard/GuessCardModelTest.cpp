/*
 * Tests the card-guessing model from the deck upwards: its order and counts, the dealers that draw
 * from it, then whole rounds run by the controller. Small recording classes take the place of
 * randomness, bets, balances and result handlers, so a test asserts on the calls they received
 * instead of on luck. A Table ties a dealer to a deck whose order the test has chosen, and a Game
 * puts a controller and its collaborators on top of a Table. They share one deck object, so a draw
 * made through the controller can be read back from the deck itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "minigames/guesscard/Controller.h"
#include "minigames/guesscard/Deck.h"
#include "minigames/guesscard/GameDispatcher.h"
#include "minigames/guesscard/GarbleDealer.h"
#include "util/random/Random.h"

namespace GuessCardMiniGame {
namespace {

// Records every range asked for and answers 0 (no card moves) unless told otherwise.
class ScriptedRandom final : public ProjectUtils::IRandom {
public:
    int Range(int min, int max) override {
        Ranges.emplace_back(min, max);
        // The upper bound is exclusive, so an answer that does not fit falls back to min: with
        // Answer 1, Range(0, 2) gives 1 but Range(0, 1) gives 0.
        return Answer < max ? Answer : min;
    }
    float Range(float min, float) override { return min; }
    std::vector<std::pair<int, int>> Ranges;
    int Answer = 0;
};

// Ranks count from 0, so 13 ranks run from 0 to 12. One suit per colour is enough here because the
// dealer tests turn on colour alone.
constexpr Card R(std::uint32_t rank = 0) {
    return {Suit::Hearts, rank};
}
constexpr Card B(std::uint32_t rank = 0) {
    return {Suit::Spades, rank};
}

std::shared_ptr<Deck> MakeDeck() {
    // 13 ranks in 4 suits make 52 cards, and the constant seed makes a shuffle repeat from run to
    // run.
    return std::make_shared<Deck>("GuessCardCoins", 13, 4, std::make_shared<ProjectUtils::Random>(7));
}

// A deck whose untaken cards are exactly these, top first.
std::shared_ptr<Deck> DeckOf(std::vector<Card> cards) {
    auto deck = MakeDeck();
    // EXPECT is needed here, as the ASSERT macros return without a value and so do not compile in
    // a function that returns a deck.
    EXPECT_TRUE(deck->Reset(cards));
    return deck;
}

TEST(GuessCardDeckTest, ANewDeckIsCanonicalWithHalfOfEachColour) {
    const auto deck = MakeDeck();
    ASSERT_EQ(deck->CardsCount(), 52);
    EXPECT_EQ(deck->Top(), (Card{Suit::Spades, 0}));
    // Suits lie in blocks of 13, so index 13 is the first card of the second suit.
    EXPECT_EQ(deck->GetCards()[13], (Card{Suit::Hearts, 0}));
    EXPECT_EQ(deck->GetCardsCount(Color::Red), 26);
    deck->Reset();
    for (int i = 0; i < 20; ++i) {
        deck->TakeCard();
        // Checked after each draw because the colour counts have to follow the deck. The sum holds
        // whichever colours come out, so the test does not depend on the shuffle.
        EXPECT_EQ(deck->GetCardsCount(Color::Red) + deck->GetCardsCount(Color::Black), deck->CardsCount());
    }
    EXPECT_EQ(deck->GetTakenCardsCount(Color::Red) + deck->GetTakenCardsCount(Color::Black), 20);
}

TEST(GuessCardDeckTest, ShuffleDrawsForwardOverTheUntakenCardsOnly) {
    auto random = std::make_shared<ScriptedRandom>();
    Deck deck("GuessCardCoins", 13, 4, random);
    deck.TakeCard();
    deck.TakeCard();
    random->Answer = 1;
    deck.Shuffle();
    // Two of the 52 cards are taken, which leaves 50. Shuffling n cards in place needs n - 1
    // picks, hence 49 ranges that shrink from (0, 50) to (0, 2).
    ASSERT_EQ(random->Ranges.size(), 49u);
    EXPECT_EQ(random->Ranges.front(), std::make_pair(0, 50));
    EXPECT_EQ(random->Ranges.back(), std::make_pair(0, 2));
    // j = 1 every time carries the card at position 2 down to the bottom.
    const auto cards = deck.GetCards();
    // Each step swaps two neighbours: 2, 3, 4 becomes 3, 2, 4 and then 3, 4, 2, so rank 3 ends on
    // top while rank 2 keeps sinking.
    EXPECT_EQ(cards.front(), (Card{Suit::Spades, 3}));
    EXPECT_EQ(cards.back(), (Card{Suit::Spades, 2}));
    EXPECT_EQ(deck.TakenCardsCount(), 2);
}

TEST(GuessCardDeckTest, RestorePutsTheTakenCardsInCanonicalOrderAboveTheList) {
    auto deck = MakeDeck();
    const std::vector<Card> untaken{R(5), B(2)};
    ASSERT_TRUE(deck->Reset(untaken));
    EXPECT_EQ(deck->TakenCardsCount(), 50);
    EXPECT_EQ(deck->GetCards(), untaken);
    // One of the 26 red cards, R(5), is still untaken, so 25 count as taken.
    EXPECT_EQ(deck->GetTakenCardsCount(Color::Red), 25);

    // An empty list is a valid state for the deck: it means that all 52 cards are taken.
    ASSERT_TRUE(deck->Reset(std::vector<Card>{}));
    EXPECT_FALSE(deck->HasCards());

    auto full = MakeDeck();
    full->Reset();
    const auto order = full->GetCards();
    ASSERT_TRUE(deck->Reset(order));
    EXPECT_EQ(deck->TakenCardsCount(), 0);
    EXPECT_EQ(deck->GetCards(), order);
}

TEST(GuessCardDeckTest, ARestoreThatIsNotPartOfTheDeckChangesNothing) {
    // The lists hold a duplicate, a rank one past the last, and a suit outside the four. In the
    // first, the card at the front is good by itself, so a refusal at the second card must not
    // leave the first already placed.
    const std::vector<std::vector<Card>> bad{
        {R(1), R(1)},
        {Card{Suit::Hearts, 13}},
        {Card{static_cast<Suit>(4), 0}},
    };
    for (const auto& cards : bad) {
        auto deck = DeckOf({R(3), B(4)});
        EXPECT_FALSE(deck->Reset(cards));
        EXPECT_EQ(deck->GetCards(), (std::vector<Card>{R(3), B(4)}));
    }
}

// Members are initialised in the order they are declared, so TheDeck has to stay above Dealer,
// which is built from it.
struct Table {
    std::shared_ptr<Deck> TheDeck;
    std::shared_ptr<GarbleDealer> Dealer;
    explicit Table(std::vector<Card> cards)
        : TheDeck(DeckOf(std::move(cards))),
          Dealer(std::make_shared<GarbleDealer>("GuessCardCoins", TheDeck,
                                                GarbleDealer::MaxSequentialWinsCount)) {}
};

TEST(GarbleDealerTest, AfterThreeWinsAWinningPickBringsUpTheFirstCardOfTheOtherColour) {
    Table table({R(1), R(2), R(3), R(4), R(5), B(6), R(7), B(8)});
    for (std::uint32_t rank = 1; rank <= 3; ++rank) {
        EXPECT_EQ(table.Dealer->TakeCard(Color::Red), R(rank));
    }
    EXPECT_EQ(table.Dealer->WinsCount(), 3u);
    // R(4) is on top and would give a fourth win. The dealer passes over R(4) and R(5), deals B(6)
    // instead, and the lost pick sets the count of wins back to 0.
    EXPECT_EQ(table.Dealer->TakeCard(Color::Red), B(6));
    EXPECT_EQ(table.Dealer->WinsCount(), 0u);
    // The red card that was on top took the black card's place.
    EXPECT_EQ(table.TheDeck->GetCards(), (std::vector<Card>{R(5), R(4), R(7), B(8)}));
    // The run starts again fairly.
    EXPECT_EQ(table.Dealer->TakeCard(Color::Red), R(5));
    EXPECT_EQ(table.Dealer->WinsCount(), 1u);
}

TEST(GarbleDealerTest, AfterThreeWinsAPickWinsWhenOnlyItsColourIsLeft) {
    Table table({R(1), R(2), R(3), R(4), R(5)});
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(table.Dealer->TakeCard(Color::Red).IsRed());
    }
    // With no black card to bring up, the fourth red pick wins too, so the count is not capped at
    // three.
    EXPECT_EQ(table.Dealer->WinsCount(), 4u);
}

TEST(GarbleDealerTest, TheTutorialFlagTurnsOneLosingPickIntoAWin) {
    Table table({B(1), R(2), B(3), R(4)});
    table.Dealer->WinInNextGame();
    // B(1) is on top and would lose, so R(2) is dealt ahead of it and the flag is used up.
    EXPECT_EQ(table.Dealer->TakeCard(Color::Red), R(2));
    EXPECT_FALSE(table.Dealer->WillWinInNextGame());

    // A pick that wins anyway keeps the flag for later.
    Table matching({R(1), B(2)});
    matching.Dealer->WinInNextGame();
    EXPECT_EQ(matching.Dealer->TakeCard(Color::Red), R(1));
    EXPECT_TRUE(matching.Dealer->WillWinInNextGame());

    // With no card of the picked colour left, the flag goes and the pick loses.
    Table none({B(1), B(2)});
    none.Dealer->WinInNextGame();
    EXPECT_EQ(none.Dealer->TakeCard(Color::Red), B(1));
    EXPECT_FALSE(none.Dealer->WillWinInNextGame());
}

// The value never changes and Reset only counts its calls, so the same bet can still be played in
// a second round.
class StubBet final : public IBet {
public:
    explicit StubBet(std::uint32_t value) : m_Value(value) {}
    CurrencyType Type() const override { return CurrencyType::Tickets; }
    bool IsNotZero() const override { return m_Value != 0; }
    Amount GetValue() const override { return m_Value; }
    Amount GetReward() const override { return m_Value * 2; }
    void Reset() override { ++Resets; }
    void Increase() override {}
    void Decrease() override {}
    void Maximize() override {}
    void Update(bool) override {}
    int Resets = 0;

private:
    std::uint32_t m_Value;
};

// Keeps each settlement as a pair of bet and reward, where an empty reward stands for a lost
// round.
class RecordingBalance final : public IBalance {
public:
    CurrencyType Type() const override { return CurrencyType::Tickets; }
    void Update(const Amount& bet, const std::optional<Amount>& reward) override {
        Calls.emplace_back(bet, reward);
    }
    std::vector<std::pair<Amount, std::optional<Amount>>> Calls;
};

class DeckWatcher final : public IGameHandler {
public:
    explicit DeckWatcher(std::shared_ptr<Deck> deck) : m_Deck(std::move(deck)) {}
    void OnPlay(const GameResult& result) override {
        // The size is read during the callback, which lets a test tell whether the report came
        // before or after a reshuffle.
        CountsSeen.push_back(m_Deck->CardsCount());
        Results.push_back(result);
    }
    std::vector<std::int32_t> CountsSeen;
    std::vector<GameResult> Results;

private:
    std::shared_ptr<Deck> m_Deck;
};

// Declaration order matters here as well: Watcher reads the deck inside Cards, and Rounds takes
// the dispatcher, balance, bet and dealer, so it comes last.
struct Game {
    Table Cards;
    std::shared_ptr<GameDispatcher> Dispatcher = std::make_shared<GameDispatcher>();
    std::shared_ptr<StubBet> TheBet;
    std::shared_ptr<RecordingBalance> Balance = std::make_shared<RecordingBalance>();
    std::shared_ptr<DeckWatcher> Watcher;
    Controller Rounds;
    Game(std::vector<Card> cards, std::uint32_t bet)
        : Cards(std::move(cards)),
          TheBet(std::make_shared<StubBet>(bet)),
          Watcher(std::make_shared<DeckWatcher>(Cards.TheDeck)),
          Rounds("GuessCardTickets", Dispatcher, {Balance}, {TheBet}, Cards.Dealer) {
        // The same handler is added twice, yet the round test expects one result, so the
        // dispatcher has to ignore a handler it already holds.
        Dispatcher->AddHandler(Watcher);
        Dispatcher->AddHandler(Watcher);
    }
};

TEST(GuessCardControllerTest, ARoundIsSettledReportedOnceAndTheBetsReset) {
    Game game({R(1), B(2)}, 3);
    EXPECT_FALSE(game.Rounds.CouldSelectCard());
    game.Rounds.StartGame();
    ASSERT_TRUE(game.Rounds.CouldSelectCard());
    const auto result = game.Rounds.Select(Color::Red);
    EXPECT_TRUE(result.IsWin);
    EXPECT_FALSE(game.Rounds.IsGameStarted());
    ASSERT_EQ(game.Balance->Calls.size(), 1u);
    EXPECT_EQ(game.Balance->Calls[0].first, Amount(3u));
    EXPECT_EQ(game.Balance->Calls[0].second, std::optional<Amount>(6u));
    ASSERT_EQ(game.Watcher->Results.size(), 1u);
    EXPECT_EQ(result.GetReward(CurrencyType::Tickets), std::optional<Amount>(6u));
    // This counts every reset since the bet was made, so those during StartGame and Select are
    // added together.
    EXPECT_EQ(game.TheBet->Resets, 2);

    game.Rounds.StartGame();
    // Only B(2) is left, so a red pick loses. The balance then gets no reward at all, which is
    // different from a reward of zero.
    const auto lost = game.Rounds.Select(Color::Red);
    EXPECT_FALSE(lost.IsWin);
    EXPECT_EQ(game.Balance->Calls[1].second, std::nullopt);
    EXPECT_EQ(lost.GetReward(CurrencyType::Tickets), std::nullopt);
}

TEST(GuessCardControllerTest, AZeroBetCannotBePlayed) {
    Game game({R(1)}, 0);
    game.Rounds.StartGame();
    EXPECT_FALSE(game.Rounds.CouldSelectCard());
}

TEST(GuessCardControllerTest, TheLastCardIsReportedWithAnEmptyDeckThenTheDeckIsReshuffled) {
    Game game({R(1)}, 1);
    game.Cards.Dealer->WinInNextGame();
    game.Rounds.StartGame();
    // A winning pick leaves the flag; only the reshuffle clears it.
    game.Rounds.Select(Color::Red);
    // The one card has been dealt and the watcher saw 0, so handlers run before the refill. The
    // other order would have recorded 52.
    EXPECT_EQ(game.Watcher->CountsSeen, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(game.Cards.TheDeck->CardsCount(), 52);
    EXPECT_FALSE(game.Cards.Dealer->WillWinInNextGame());
}

TEST(HonestDealerTest, TheTopCardComesAsItLiesWhateverColourIsPicked) {
    auto deck = DeckOf({B(1), B(2), B(3)});
    HonestDealer dealer(deck);
    // A rigged dealer past its wins would swap in a red card; this one never does.
    EXPECT_EQ(dealer.TakeCard(Color::Black).Rank, 1u);
    // Red is picked while B(2) is on top, and B(2) comes all the same.
    EXPECT_EQ(dealer.TakeCard(Color::Red).Rank, 2u);
    EXPECT_EQ(dealer.TakeCard(Color::Black).Rank, 3u);
    EXPECT_FALSE(dealer.HasCards());
    dealer.Reset();
    EXPECT_TRUE(dealer.HasCards());
    // Resetting the dealer refills the deck it shares with the test, so the taken count goes from
    // 52 back to 0.
    EXPECT_EQ(deck->TakenCardsCount(), 0);
}

}  // namespace
}  // namespace GuessCardMiniGame
