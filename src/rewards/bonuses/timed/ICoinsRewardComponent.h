#pragma once

#include "values/BigNumber.h"

namespace TimedBonusSystem {

// One share of a coins reward.
class ICoinsRewardComponent {
public:
    virtual ~ICoinsRewardComponent() = default;
    virtual ProjectUtils::BigNumber GetReward() const = 0;
};

}  // namespace TimedBonusSystem
