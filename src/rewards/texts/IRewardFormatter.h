#pragma once

#include <string>
#include <string_view>

#include "rewards/model/IReward.h"

namespace RewardSystem {

// One link of the reward texts' chain: the first that accepts a reward in a style prints it.
class IRewardFormatter {
public:
    virtual ~IRewardFormatter() = default;
    virtual bool Accept(const IReward& reward, std::string_view style) const = 0;
    virtual std::string Print(const IReward& reward, std::string_view style) const = 0;
};

}  // namespace RewardSystem
