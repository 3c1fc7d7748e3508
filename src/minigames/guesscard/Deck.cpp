/*
 * Keeps all cards of a deck in one vector, split by the taken count: taken cards in front, untaken
 * ones from that index on, with the top card first. Taking a card only moves the split, so no card
 * leaves the vector. Red taken cards are counted separately, and black ones follow by subtraction.
 * Shuffling and swapping touch the untaken part alone, which keeps both counts right.
 */
#include "minigames/guesscard/Deck.h"

#include <utility>

#include "values/Assert.h"

namespace GuessCardMiniGame {

// The cards start in suit and rank order, unshuffled; call Reset() to mix them.
Deck::Deck(std::string gameName, std::int32_t ranksCount, std::int32_t suitsCount,
           std::shared_ptr<ProjectUtils::IRandom> random)
    : m_GameName(std::move(gameName)),
      m_Random(std::move(random)),
      m_RanksCount(ranksCount),
      m_SuitsCount(suitsCount),
      m_TotalCardsCount(ranksCount * suitsCount) {
    DebugUtils::Assert::IsFalse(m_GameName.empty());
    DebugUtils::Assert::IsTrue(m_Random != nullptr);
    m_Cards.reserve(static_cast<std::size_t>(m_TotalCardsCount));
    for (std::int32_t order = 0; order < m_TotalCardsCount; ++order) {
        m_Cards.push_back(GetCardFromOrder(order));
    }
}

std::int32_t Deck::GetTakenCardsCount(Color color) const {
    // With 10 taken, 4 of them red, black gives 6.
    return color == Color::Red ? m_RedTakenCardsCount : m_TakenCardsCount - m_RedTakenCardsCount;
}

void Deck::Reset() {
    // The counts go to zero before shuffling, since Shuffle starts at the taken count and would
    // otherwise leave the taken cards in place.
    m_TakenCardsCount = 0;
    m_RedTakenCardsCount = 0;
    Shuffle();
}

void Deck::Shuffle() {
    // Forward Fisher-Yates over the untaken cards: position i takes one of the cards from i on.
    const auto count = static_cast<std::int32_t>(m_Cards.size());
    for (std::int32_t i = m_TakenCardsCount; i < count - 1; ++i) {
        // The upper bound must be exclusive: i + j then reaches count - 1 at most. The last card
        // has no partner left, so the loop stops before it.
        const int j = m_Random->Range(0, count - i);
        if (j != 0) {
            std::swap(m_Cards[static_cast<std::size_t>(i)], m_Cards[static_cast<std::size_t>(i + j)]);
        }
    }
}

void Deck::TakeCard() {
    if (!HasCards()) {
        return;
    }
    // The colour must be read before the taken count moves on to the next card.
    if (Top().IsRed()) {
        ++m_RedTakenCardsCount;
    }
    ++m_TakenCardsCount;
}

std::int32_t Deck::GetNext(Color color) const {
    for (auto i = m_TakenCardsCount; i < m_TotalCardsCount; ++i) {
        if (m_Cards[static_cast<std::size_t>(i)].GetColor() == color) {
            return i;
        }
    }
    // No untaken card has this colour.
    return -1;
}

void Deck::SwapTopCardWithFirstOfColor(Color color) {
    const auto next = GetNext(color);
    DebugUtils::Assert::IsTrue(next >= 0);
    if (next < 0) {
        return;
    }
    // Both positions are untaken, so the counts stay valid; the old top card moves to where the
    // found one was.
    std::swap(m_Cards[static_cast<std::size_t>(m_TakenCardsCount)], m_Cards[static_cast<std::size_t>(next)]);
}

std::vector<Card> Deck::GetCards() const {
    return {m_Cards.begin() + m_TakenCardsCount, m_Cards.end()};
}

bool Deck::IsValidCard(const Card& card) const {
    const auto suit = static_cast<std::int32_t>(card.CardSuit);
    // A deck with 2 suits accepts Spades and Hearts and rejects Clubs, whose value is 2. Rank is
    // unsigned and needs no lower check.
    return suit >= 0 && suit < m_SuitsCount && card.Rank < static_cast<std::uint32_t>(m_RanksCount);
}

bool Deck::IsUniqueCards(std::span<const Card> cards) const {
    std::vector<bool> seen(static_cast<std::size_t>(m_TotalCardsCount), false);
    for (const Card& card : cards) {
        // The order is used as an index, so the cards must have passed IsValidCard first.
        const auto order = static_cast<std::size_t>(GetOrder(card));
        if (seen[order]) {
            return false;
        }
        seen[order] = true;
    }
    return true;
}

bool Deck::IsValidCards(std::span<const Card> cards) const {
    if (cards.size() > static_cast<std::size_t>(m_TotalCardsCount)) {
        return false;
    }
    for (const Card& card : cards) {
        if (!IsValidCard(card)) {
            return false;
        }
    }
    return IsUniqueCards(cards);
}

// Restores a deck from its untaken cards, top first. Invalid or duplicate cards return false and
// leave the deck as it was; an empty span gives a deck with all cards taken.
bool Deck::Reset(std::span<const Card> cards) {
    if (!IsValidCards(cards)) {
        return false;
    }
    std::vector<bool> untaken(static_cast<std::size_t>(m_TotalCardsCount), false);
    for (const Card& card : cards) {
        untaken[static_cast<std::size_t>(GetOrder(card))] = true;
    }
    // The span must not point into m_Cards, which is emptied before the span is read again.
    m_Cards.clear();
    m_RedTakenCardsCount = 0;
    for (std::int32_t order = 0; order < m_TotalCardsCount; ++order) {
        if (!untaken[static_cast<std::size_t>(order)]) {
            // Taken cards are rebuilt in suit and rank order, not in the order they were dealt.
            m_Cards.push_back(GetCardFromOrder(order));
            if (m_Cards.back().IsRed()) {
                ++m_RedTakenCardsCount;
            }
        }
    }
    // Read before the untaken cards are appended: with 50 of 52 cards given, it is 2.
    m_TakenCardsCount = static_cast<std::int32_t>(m_Cards.size());
    m_Cards.insert(m_Cards.end(), cards.begin(), cards.end());
    return true;
}

std::int32_t Deck::GetOrder(const Card& card) const {
    // With 13 ranks, Hearts of rank 4 is 1 * 13 + 4 = 17; GetCardFromOrder reverses it, as 17 / 13
    // is 1 and 17 % 13 is 4.
    return static_cast<std::int32_t>(card.CardSuit) * m_RanksCount + static_cast<std::int32_t>(card.Rank);
}

Card Deck::GetCardFromOrder(std::int32_t order) const {
    return {static_cast<Suit>(order / m_RanksCount), static_cast<std::uint32_t>(order % m_RanksCount)};
}

}  // namespace GuessCardMiniGame
