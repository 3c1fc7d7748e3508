#pragma once

#include "rewards/model/TicketsReward.h"
#include "rewards/texts/BaseRewardFormatter.h"
#include "util/text/PluralNoun.h"

namespace RewardSystem {

// The count, with the noun form that suits it.
class TicketsRewardFormatter final : public BaseRewardFormatter<TicketsReward> {
public:
    using BaseRewardFormatter::BaseRewardFormatter;

protected:
    TextUtils::FormatArg Argument(const TicketsReward& reward) const override {
        return TextUtils::PluralNoun(reward.Count());
    }
};

}  // namespace RewardSystem
