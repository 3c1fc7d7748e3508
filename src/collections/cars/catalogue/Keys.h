#pragma once

#include <string_view>

namespace GameCollection {

// The columns of the table "CarsCollection". Every column but the first four is also a property
// of the car under its caption.
struct Keys {
    static constexpr std::string_view Name = "Name";
    static constexpr std::string_view Upgrade = "Upgrade";
    static constexpr std::string_view Cost = "Cost";
    static constexpr std::string_view Tickets = "Tickets";
    static constexpr std::string_view Stars = "Stars";
    static constexpr std::string_view Cooldown = "Cooldown";
};

}  // namespace GameCollection
