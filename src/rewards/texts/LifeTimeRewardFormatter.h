#pragma once

#include "rewards/model/LifeTimeReward.h"
#include "rewards/texts/BaseRewardFormatter.h"
#include "values/Duration.h"

namespace RewardSystem {

// Life energy as whole years, else whole months, else days of 30 a month.
class LifeTimeRewardFormatter final : public BaseRewardFormatter<LifeTimeReward> {
public:
    using BaseRewardFormatter::BaseRewardFormatter;

    static ProjectUtils::Duration ToDuration(double months);

protected:
    TextUtils::FormatArg Argument(const LifeTimeReward& reward) const override {
        return ToDuration(reward.Value());
    }
};

}  // namespace RewardSystem
