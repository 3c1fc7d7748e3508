#pragma once

#include "rewards/model/StarsReward.h"
#include "rewards/texts/BaseRewardFormatter.h"
#include "util/text/PluralNoun.h"

namespace RewardSystem {

// The count, with the noun form that suits it.
class StarsRewardFormatter final : public BaseRewardFormatter<StarsReward> {
public:
    using BaseRewardFormatter::BaseRewardFormatter;

protected:
    TextUtils::FormatArg Argument(const StarsReward& reward) const override {
        return TextUtils::PluralNoun(reward.Count());
    }
};

}  // namespace RewardSystem
