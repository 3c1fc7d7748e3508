#pragma once

#include <string_view>

namespace StoreItems::Keys {

inline constexpr std::string_view Name = "Name";
inline constexpr std::string_view Section = "Section";
inline constexpr std::string_view Reward = "Reward";
inline constexpr std::string_view StoreID = "StoreID";
inline constexpr std::string_view Price = "Price";
inline constexpr std::string_view Platform = "Platform";
// The only platform whose rows this build reads besides the rows for every platform.
inline constexpr std::string_view ThisPlatform = "Android";

}  // namespace StoreItems::Keys
