#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/guesscard/Card.h"
#include "util/random/IRandom.h"

namespace GuessCardMiniGame {

// Where the decks' generators take their seeds: the system's random bits unless a test binds its own.
struct DeckSeeds {
    std::function<std::uint64_t(std::string_view gameName)> SeedOf;
};

// One game's deck. The cards above the top are dealt; the top and below are still to come. It is
// made in canonical order (spades 1 to 13, hearts, clubs, diamonds) and first shuffled by the load
// or the new life.
class Deck {
public:
    Deck(std::string gameName, std::int32_t ranksCount, std::int32_t suitsCount,
         std::shared_ptr<ProjectUtils::IRandom> random);

    const std::string& GameName() const { return m_GameName; }
    std::int32_t TotalCardsCount() const { return m_TotalCardsCount; }
    std::int32_t TakenCardsCount() const { return m_TakenCardsCount; }
    std::int32_t CardsCount() const { return m_TotalCardsCount - m_TakenCardsCount; }
    bool HasCards() const { return m_TakenCardsCount < m_TotalCardsCount; }
    std::int32_t GetTotalCardsCount(Color color) const { return m_TotalCardsCount / 2; }
    std::int32_t GetTakenCardsCount(Color color) const;
    std::int32_t GetCardsCount(Color color) const {
        return GetTotalCardsCount(color) - GetTakenCardsCount(color);
    }
    // Only while HasCards().
    const Card& Top() const { return m_Cards[static_cast<std::size_t>(m_TakenCardsCount)]; }

    // Nothing taken, every card shuffled.
    void Reset();
    // Shuffles the untaken cards only.
    void Shuffle();
    void TakeCard();
    // Needs a card of the colour still in the deck: the first one at or below the top comes up.
    void SwapTopCardWithFirstOfColor(Color color);
    // The untaken cards, top first.
    std::vector<Card> GetCards() const;
    // Rebuilds the deck from its untaken cards, top first; the taken ones go above in canonical
    // order. False, and nothing changes, when the list is not a part of this deck.
    bool Reset(std::span<const Card> cards);

    bool IsValidCard(const Card& card) const;
    bool IsValidCards(std::span<const Card> cards) const;
    bool IsUniqueCards(std::span<const Card> cards) const;
    std::int32_t GetOrder(const Card& card) const;
    Card GetCardFromOrder(std::int32_t order) const;

private:
    // The position of the first card of the colour at or below the top, or -1.
    std::int32_t GetNext(Color color) const;

    std::string m_GameName;
    std::shared_ptr<ProjectUtils::IRandom> m_Random;
    std::vector<Card> m_Cards;
    std::int32_t m_RanksCount;
    std::int32_t m_SuitsCount;
    std::int32_t m_TotalCardsCount;
    std::int32_t m_TakenCardsCount = 0;
    std::int32_t m_RedTakenCardsCount = 0;
};

}  // namespace GuessCardMiniGame
