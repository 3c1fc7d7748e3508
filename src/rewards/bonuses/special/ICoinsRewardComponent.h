#pragma once

#include "values/BigNumber.h"

namespace SpecialBonusSystem {

// One share of a coins reward.
class ICoinsRewardComponent {
public:
    virtual ~ICoinsRewardComponent() = default;
    virtual ProjectUtils::BigNumber GetReward() const = 0;
};

}  // namespace SpecialBonusSystem
