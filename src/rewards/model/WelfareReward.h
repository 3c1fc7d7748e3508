#pragma once

#include <string_view>

#include "rewards/model/IReward.h"

namespace RewardSystem {

// Health and happiness restored to full.
class WelfareReward final : public IReward {
public:
    static constexpr std::string_view KindTag = "WelfareReward";
    std::string_view Kind() const override { return KindTag; }
};

}  // namespace RewardSystem
