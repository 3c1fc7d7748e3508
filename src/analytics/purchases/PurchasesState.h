#pragma once

#include <cstdint>

#include "analytics/routing/Product.h"
#include "frame/session/Decimal.h"

namespace Statistics {

// The player's purchase totals; they outlive every new life.
class PurchasesState {
public:
    Decimal TotalCurrencySpent;
    std::uint32_t TotalInAppsCount = 0;
    // Unix seconds, device UTC clock.
    std::int64_t LastInAppTimeStamp = 0;

    void RegisterInApp(const Product& product, std::int64_t nowUnixSeconds) {
        LastInAppTimeStamp = nowUnixSeconds;
        TotalCurrencySpent += product.PriceInUSD.Value;
        ++TotalInAppsCount;
    }
    void Reset() { *this = PurchasesState(); }
    void Assign(const PurchasesState& other) { *this = other; }
};

}  // namespace Statistics
