#pragma once

#include <vector>

#include "rewards/model/IReward.h"

namespace RewardSystem {

// Merges rewards into one value: equal kinds combine where they can, in the place of the first;
// bundles are unpacked and empty rewards dropped. Every user keeps its own.
class RewardPacker {
public:
    void Add(const RewardPtr& reward);
    // EmptyReward with nothing held, the very reward with one, else a bundle of all in order.
    RewardPtr Get() const;
    void Clear() { m_Rewards.clear(); }

private:
    static RewardPtr Combine(const RewardPtr& held, const RewardPtr& added);

    std::vector<RewardPtr> m_Rewards;
};

}  // namespace RewardSystem
