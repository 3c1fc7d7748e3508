#pragma once

#include <cstdint>
#include <string>

namespace StoreItemsIntegration {

// The struck-out old price of a bundle and its saving in percent, a multiple of 5.
struct Discount {
    std::string FormattedOldPrice;
    std::uint32_t Percents = 0;

    static Discount NoDiscount() { return {}; }
    friend bool operator==(const Discount&, const Discount&) = default;
};

}  // namespace StoreItemsIntegration
