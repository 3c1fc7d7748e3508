#pragma once

#include "rewards/model/IReward.h"

namespace RewardSystem {

// A list of rewards on a screen, a row each, as those who cannot see the screens that draw it fill
// it: a bundle shows its parts, any other reward itself, none clears the list.
class IRewardsListView {
public:
    virtual ~IRewardsListView() = default;
    virtual void SetReward(const RewardPtr& reward) = 0;
};

}  // namespace RewardSystem
