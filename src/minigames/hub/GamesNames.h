#pragma once

#include <string_view>

namespace MiniGames {

// The names every part of the mini-games shares: unlock rules, records, layers, tutorial, videos
// and analytics.
struct GamesNames {
    static constexpr std::string_view Slots = "Slots";
    static constexpr std::string_view TwoCardsCoins = "TwoCardsCoins";
    static constexpr std::string_view TwoCardsTickets = "TwoCardsTickets";
    static constexpr std::string_view TwoCardsStars = "TwoCardsStars";
    // Opened from the cars collection; the hub never unlocks it.
    static constexpr std::string_view TwoCardsCar = "TwoCardsCar";
    static constexpr std::string_view GuessCardCoins = "GuessCardCoins";
    static constexpr std::string_view GuessCardTickets = "GuessCardTickets";
    static constexpr std::string_view GuessCardStars = "GuessCardStars";
    // Found only in records of an old format.
    static constexpr std::string_view GuessCardOld = "GuessCard";
    static constexpr std::string_view TwoCardsOld = "TwoCards";
};

}  // namespace MiniGames
