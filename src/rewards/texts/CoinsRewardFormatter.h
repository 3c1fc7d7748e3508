#pragma once

#include "rewards/model/CoinsReward.h"
#include "rewards/texts/BaseRewardFormatter.h"

namespace RewardSystem {

// The coins as the big-number formatter writes them.
class CoinsRewardFormatter final : public BaseRewardFormatter<CoinsReward> {
public:
    using BaseRewardFormatter::BaseRewardFormatter;

protected:
    TextUtils::FormatArg Argument(const CoinsReward& reward) const override { return reward.Value(); }
};

}  // namespace RewardSystem
