#pragma once

#include <cstdint>

namespace Ads {

// The places that offer a rewarded video. The advertising feature owns the full list; these are
// the speed-up's, the life time's, the welfare services', the businesses', the bank's and the car
// upgrade's.
enum class RewardedVideoLocation : std::int32_t {
    None = 0,
    Health = 2,
    Happiness = 3,
    TimeStop = 9,
    BusinessSpeedUp = 10,
    BusinessUpgrade = 11,
    LifeTimeAlert = 13,
    LifeTimeStore = 15,
    TimeSpeedUp = 29,
    BusinessCollectAll = 30,
    BankDepositStart = 1150,
    BankDepositCollect = 1170,
    CarCooldownSpeedUp = 1250,
};

}  // namespace Ads
