#pragma once

#include <cstdint>

#include "frame/save/SaveRecord.h"

namespace StoreItemsActivation {

// Coins purchases of stars and of tickets, for their analytics counts.
struct StatisticsState {
    std::int32_t CoinsToStarsPurchasesCount = 0;
    std::int32_t CoinsToTicketsPurchasesCount = 0;

    void ReportCoinsToStarsPurchase() { ++CoinsToStarsPurchasesCount; }
    void ReportCoinsToTicketsPurchase() { ++CoinsToTicketsPurchasesCount; }
    void Assign(const StatisticsState& other) { *this = other; }
};

SAVE_RECORD(StatisticsState, CoinsToStarsPurchasesCount, CoinsToTicketsPurchasesCount)

}  // namespace StoreItemsActivation
