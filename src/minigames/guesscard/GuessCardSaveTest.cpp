/*
 * Checks what outlives a session or a restart, and what gets reported after a round. StateSaver
 * works on decks it shares with the test, so each case changes the decks directly, saves or loads
 * through JSON, and reads the effect back from the same objects. The last case feeds finished
 * rounds to the reporter and looks at the events that come out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/save/RestartSettings.h"
#include "frame/save/SaveJson.h"
#include "frame/save/ValueContainers.h"
#include "minigames/guesscard/GameResultReporter.h"
#include "minigames/guesscard/StateSaver.h"
#include "minigames/testing/CardsReporter.h"
#include "util/random/Random.h"

namespace GuessCardMiniGame {
namespace {

std::vector<std::shared_ptr<Deck>> Decks(std::uint64_t seed) {
    std::vector<std::shared_ptr<Deck>> decks;
    for (const char* name : {"GuessCardCoins", "GuessCardTickets", "GuessCardStars"}) {
        // Each deck gets its own seed, so Decks(1) uses 1, 2 and 3 and the three shuffles do not
        // follow one sequence.
        decks.push_back(std::make_shared<Deck>(name, 13, 4, std::make_shared<ProjectUtils::Random>(seed++)));
    }
    return decks;
}

// Returns the whole state as one JSON value, so two moments can be compared with a single
// equality.
SaveSystem::Json Saved(StateSaver& saver) {
    SaveSystem::JsonWriteValueContainer written;
    saver.Save(written);
    return written.GetRoot();
}

TEST(GuessCardStateSaverTest, ADeckSavedAfterTenCardsGoesOnWithTheSameEleventh) {
    auto decks = Decks(1);
    StateSaver saver(decks);
    decks[0]->Reset();
    for (int i = 0; i < 10; ++i) {
        decks[0]->TakeCard();
    }
    const Card eleventh = decks[0]->Top();
    const auto json = Saved(saver);
    // Only untaken cards are written, 52 - 10 = 42, and entry 0 is the top card.
    EXPECT_EQ(json.at("GuessCardCoins").at("Cards").size(), 42u);
    EXPECT_EQ(json.at("GuessCardCoins").at("Cards").at(0).at("Suit"), static_cast<int>(eleventh.CardSuit));

    // A different seed means that a matching order can only have come from the record.
    auto restarted = Decks(99);
    StateSaver restored(restarted);
    restored.Load(SaveSystem::JsonReadValueContainer(json));
    EXPECT_EQ(restarted[0]->TakenCardsCount(), 10);
    EXPECT_EQ(restarted[0]->Top(), eleventh);
    EXPECT_EQ(restarted[0]->GetCards(), decks[0]->GetCards());
}

TEST(GuessCardStateSaverTest, AMissingEmptyOrForeignRecordGivesAFreshShuffle) {
    // The cases are no record, an empty list, a duplicate card and an unknown suit. Deck::Reset
    // itself accepts an empty list, but loading one must still end in a full deck.
    const std::vector<const char*> records{
        R"({})",
        R"({"GuessCardCoins": {"Cards": []}})",
        R"({"GuessCardCoins": {"Cards": [{"Suit": 1, "Rank": 2}, {"Suit": 1, "Rank": 2}]}})",
        R"({"GuessCardCoins": {"Cards": [{"Suit": 7, "Rank": 0}]}})",
    };
    for (const char* record : records) {
        SCOPED_TRACE(record);
        auto decks = Decks(5);
        StateSaver saver(decks);
        const auto json = SaveSystem::Json::parse(record);
        saver.Load(SaveSystem::JsonReadValueContainer(json));
        EXPECT_EQ(decks[0]->CardsCount(), 52);
        // These decks were never shuffled, so they show the canonical order that a fresh shuffle
        // has to differ from.
        auto canonical = Decks(5);
        EXPECT_NE(decks[0]->GetCards(), canonical[0]->GetCards());
    }
}

TEST(GuessCardStateSaverTest, ANormalLifeReshufflesEveryDeckAndAHardModeLifeKeepsThem) {
    auto decks = Decks(3);
    StateSaver saver(decks);
    for (const auto& deck : decks) {
        deck->Reset();
        // Taking one card leaves 51, so a deck that was kept cannot pass for a reshuffled one with
        // 52.
        deck->TakeCard();
    }
    const auto before = Saved(saver);
    SaveSystem::RestartSettings hard;
    hard.HardMode = true;
    saver.Restart(hard);
    EXPECT_EQ(Saved(saver), before);

    saver.Restart(SaveSystem::RestartSettings{});
    for (const auto& deck : decks) {
        EXPECT_EQ(deck->CardsCount(), 52) << deck->GameName();
    }
    EXPECT_NE(Saved(saver), before);
}

TEST(GuessCardReporterTest, EveryRoundWithOneBetReportsItsCurrencyAndResult) {
    auto reporter = std::make_shared<MiniGames::Testing::CardsReporter>();
    GameResultReporter handler{di::Optional<Statistics::IReporter>(reporter)};
    handler.OnPlay({{{CurrencyType::Stars, 2u, Amount(4u)}}, {}, Color::Red, true});
    handler.OnPlay(
        {{{CurrencyType::Coins, ProjectUtils::BigNumber(5), std::nullopt}}, {}, Color::Red, false});
    // A round without bets produces no event, which is why three rounds give two events.
    handler.OnPlay({{}, {}, Color::Red, false});
    ASSERT_EQ(reporter->Events.size(), 2u);
    EXPECT_EQ(reporter->Events[0].Name, "x2_stars");
    EXPECT_EQ(std::get<bool>(reporter->Events[0].Values.At("Result")), true);
    // Coins are reported under the name money, unlike stars, which keep their own name.
    EXPECT_EQ(reporter->Events[1].Name, "x2_money");
    EXPECT_EQ(std::get<bool>(reporter->Events[1].Values.At("Result")), false);
}

}  // namespace
}  // namespace GuessCardMiniGame
