#pragma once

#include <cstddef>
#include <string_view>

namespace GameView {

// The full-screen layers that open over the main view, one at a time.
enum class GameLayer : int {
    Store = 0,
    Balance = 1,
    Inventory = 2,
    Health = 3,
    Happiness = 4,
    Marital = 5,
    Job = 6,
    Offers = 7,
    Slots = 8,
    Business = 9,
    Goals = 10,
    Age = 11,
    Pets = 12,
    Bank = 13,
    MiniGames = 14,
    CoinsTwoCards = 15,
    TicketsTwoCards = 16,
    StarsTwoCards = 17,
    CarTwoCards = 18,
    CoinsGuessCard = 19,
    TicketsGuessCard = 20,
    StarsGuessCard = 21,
    CarsCollection = 22,
    HouseCollection = 23,
    Vizorado = 24,
};

inline constexpr std::size_t GameLayersCount = 25;

// The enumeration name, as template paths use it; empty for a value outside the list.
std::string_view GameLayerName(GameLayer layer);
bool IsGameLayer(GameLayer layer);

}  // namespace GameView
