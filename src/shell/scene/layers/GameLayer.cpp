/*
 * Turns layer values into their names by using the value as an index into a table. The table must
 * therefore follow the enumeration's order: Bank is 13 and stands at index 13. A missing last
 * entry would still compile and leave an empty name.
 */
#include "shell/scene/layers/GameLayer.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "core/items/ItemsCategory.h"

namespace GameView {

namespace {

// A layer of an item category's own bears the category's name (see CategoryLayer).
constexpr std::array<std::string_view, GameLayersCount> Names{
    "Store",
    "Balance",
    "Inventory",
    ItemsDefinition::ItemsCategory::Health,
    ItemsDefinition::ItemsCategory::Happiness,
    ItemsDefinition::ItemsCategory::Marital,
    ItemsDefinition::ItemsCategory::Job,
    "Offers",
    "Slots",
    ItemsDefinition::ItemsCategory::Business,
    "Goals",
    "Age",
    "Pets",
    "Bank",
    "MiniGames",
    "CoinsTwoCards",
    "TicketsTwoCards",
    "StarsTwoCards",
    "CarTwoCards",
    "CoinsGuessCard",
    "TicketsGuessCard",
    "StarsGuessCard",
    "CarsCollection",
    "HouseCollection",
    "Vizorado",
};

}  // namespace

bool IsGameLayer(GameLayer layer) {
    // Checked as a signed number, so a negative value is rejected before GameLayerName converts it
    // to an unsigned index.
    const int value = static_cast<int>(layer);
    return value >= 0 && value < static_cast<int>(GameLayersCount);
}

std::string_view GameLayerName(GameLayer layer) {
    return IsGameLayer(layer) ? Names[static_cast<std::size_t>(layer)] : std::string_view();
}

}  // namespace GameView
