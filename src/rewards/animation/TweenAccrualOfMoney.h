#pragma once

#include "rewards/animation/TweenAccrual.h"

namespace RewardSystem {

// The coins' flight: every icon of the template flies.
class TweenAccrualOfMoney final : public TweenAccrual {
public:
    TweenAccrualOfMoney()
        : TweenAccrual(Track{.Outward = 1.0f, .Dip = 0.25f, .EndScale = 1.0f, .Dust = false}) {}
};

}  // namespace RewardSystem
