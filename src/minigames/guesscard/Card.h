#pragma once

#include <cstdint>
#include <variant>

#include "values/BigNumber.h"

namespace GuessCardMiniGame {

enum class Suit : std::int32_t { Spades = 0, Hearts = 1, Clubs = 2, Diamonds = 3 };
enum class Color : std::int32_t { Red = 0, Black = 1 };
enum class CurrencyType : std::int32_t { Coins = 0, Stars = 1, Tickets = 2 };

// A bet or a reward: coins are BigNumbers, stars and tickets whole counts.
using Amount = std::variant<ProjectUtils::BigNumber, std::uint32_t>;

struct Card {
    Suit CardSuit = Suit::Spades;
    // 0 is the card printed as 1.
    std::uint32_t Rank = 0;

    bool IsRed() const { return CardSuit == Suit::Hearts || CardSuit == Suit::Diamonds; }
    bool IsBlack() const { return !IsRed(); }
    Color GetColor() const { return IsRed() ? Color::Red : Color::Black; }

    friend bool operator==(const Card&, const Card&) = default;
};

inline Color GetAnotherColor(Color color) {
    return color == Color::Red ? Color::Black : Color::Red;
}

}  // namespace GuessCardMiniGame
