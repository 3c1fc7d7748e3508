#pragma once

#include <string>

namespace RewardSystem {

// The coin inside a text that names an amount of coins: the coin sprite, drawn in the line like the
// counters' icon (a dollar sign would read as real money).
inline const std::string CoinSign = "<sprite name=coin>";

}  // namespace RewardSystem
