#pragma once

#include <string_view>

#include "rewards/model/IReward.h"

namespace RewardSystem {

// Interstitial ads switched off for good.
class NoAdsReward final : public IReward {
public:
    static constexpr std::string_view KindTag = "NoAdsReward";
    std::string_view Kind() const override { return KindTag; }
};

}  // namespace RewardSystem
