#pragma once

namespace GameView {

// The store's sections, as the store window opens them. It stays here, below the store, because
// the navigator that opens the window at a section needs it.
enum class StoreSection : int {
    BestOffers = 0,
    TemporaryDiscounts = 1,
    NoAds = 2,
    Stars = 3,
    Coins = 4,
    Tickets = 5,
    Investments = 6,
    AgeStore = 7,
    DailyBonus = 8,
    Job = 9,
    Business = 10,
    Chief = 11,
    Health = 12,
    Happiness = 13,
    BusinessAutoCollect = 14,
    TicketsDialog = 15,
    IncomeX2 = 16,
};

}  // namespace GameView
