#pragma once

#include <string_view>

namespace GameCollection {

// Whether the player owns a car. Records hold the value's name.
enum class Status { Idle = 0, Collected = 1, Sold = 2 };

// How a car came to the player; every collection listener hears it.
enum class Source { Coins = 0, Tickets = 1, Reward = 2, Development = 3 };

std::string_view StatusName(Status status);
// A text that names no status reads as Idle.
Status StatusFromName(std::string_view name);

}  // namespace GameCollection
