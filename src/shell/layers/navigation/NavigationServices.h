#pragma once

// What navigation needs of features that are not built yet. Each is implemented by its owner
// (named at each type) and injected as optional; without it navigation behaves as the game does
// without that feature.

namespace GameView {

// The store's sections, as the store window opens them. Owned by the store; it takes this type
// over when it lands.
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

// Implemented by the rocket meta game's guard: whether stars can be bought (hard mode, the core
// game completed, or the spaceport built). Without the meta game stars are never sold.
class IMetaGuard {
public:
    virtual ~IMetaGuard() = default;
    virtual bool IsStarsPurchasingAvailable() const = 0;
};

// Implemented by the rocket meta game: whether every quest of the rocket is done. Without the meta
// game it is never done.
class IMetaQuestsInfo {
public:
    virtual ~IMetaQuestsInfo() = default;
    virtual bool IsCompleted() const = 0;
};

}  // namespace GameView
