#pragma once

#include "rewards/model/IReward.h"

namespace TimedBonusSystem {

// The reward the next collection gives, built anew on every call.
class IRewardCounter {
public:
    virtual ~IRewardCounter() = default;
    virtual RewardSystem::RewardPtr GetReward() const = 0;
};

}  // namespace TimedBonusSystem
