#pragma once

#include "rewards/animation/MagicDustBehaviour.h"
#include "rewards/animation/TweenAccrual.h"

namespace RewardSystem {

// The stars' flight: as many stars as asked, each leaving dust where it lands.
class TweenAccrualOfStar final : public TweenAccrual {
public:
    TweenAccrualOfStar()
        : TweenAccrual(Track{.Outward = -1.0f, .Dip = 1.5f, .EndScale = 0.8f, .Dust = true}) {}
    void SetDust(MagicDustBehaviour* dust) { Dust = dust; }
};

}  // namespace RewardSystem
