#pragma once

#include "rewards/model/WinPosSpinsReward.h"
#include "rewards/texts/BaseRewardFormatter.h"
#include "util/text/PluralNoun.h"

namespace RewardSystem {

// The spins, with the noun form that suits them.
class WinPosSpinsRewardFormatter final : public BaseRewardFormatter<WinPosSpinsReward> {
public:
    using BaseRewardFormatter::BaseRewardFormatter;

protected:
    TextUtils::FormatArg Argument(const WinPosSpinsReward& reward) const override {
        return TextUtils::PluralNoun(reward.Spins());
    }
};

}  // namespace RewardSystem
