#pragma once

#include <cstdint>

namespace Ads {

// Every place that offers a rewarded video. The codes are stored and reported, so they never
// change; there is no 1 and no 19.
enum class RewardedVideoLocation : std::int32_t {
    None = 0,
    Health = 2,
    Happiness = 3,
    JobSpeedUp = 4,
    EducationSpeedUp = 5,
    GuessCardCoins = 6,
    TwoCardsStars = 7,
    TwoCardsTickets = 8,
    TimeStop = 9,
    BusinessSpeedUp = 10,
    BusinessUpgrade = 11,
    MetaSpeedUp = 12,
    LifeTimeAlert = 13,
    GameOver = 14,
    LifeTimeStore = 15,
    SlotsGuaranteeWinning = 16,
    SlotsCashBack = 17,
    SlotsRewardX2 = 18,
    CoinsAlert = 20,
    CoinsStore = 21,
    CoinsSlots = 22,
    GuessCardStars = 23,
    CoinsMain = 24,
    CoinsBankrupt = 25,
    GuessCardTickets = 26,
    Pet = 27,
    PetSkin = 28,
    TimeSpeedUp = 29,
    BusinessCollectAll = 30,
    JobQuit = 1000,
    EducationQuit = 1001,
    TicketsMain = 1002,
    TicketsDialog = 1003,
    TwoCardsCoins = 1004,
    VizoradoUpgrade = 1005,
    HouseCollectionSpeedUp = 1010,
    VizoradoIncomeX2 = 1015,
    VizoradoSpeedUp = 1020,
    InventorySpeedUp = 1100,
    BankDepositStart = 1150,
    BankDepositCollect = 1170,
    TwoCardsCar = 1200,
    CarCooldownSpeedUp = 1250,
    SpacePortSpeedUp = 1300,
    End = 1301,
};

}  // namespace Ads
