#pragma once

#include <string>

#include "frame/session/Decimal.h"

namespace Statistics {

struct Price {
    static constexpr const char* USD = "USD";

    Decimal Value;
    // ISO 4217 code, as "USD" or "EUR".
    std::string Currency;

    friend bool operator==(const Price&, const Price&) = default;
};

// A completed purchase as the analytics services see it.
struct Product {
    // The store item, as "Coins3"; never empty.
    std::string Name;
    // The app store's product id; never empty.
    std::string StoreID;
    // In the store's currency.
    Statistics::Price Price;
    // The same price in US dollars.
    Statistics::Price PriceInUSD;

    friend bool operator==(const Product&, const Product&) = default;
};

}  // namespace Statistics
