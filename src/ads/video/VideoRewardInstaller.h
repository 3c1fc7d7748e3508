#pragma once

#include "di/Container.h"

namespace Ads::VideoReward {

// The growing coins reward of the coins videos: the reward, its record "CoinsVideoReward", the
// activator of its places, their tickets price and the choice dialog's progress.
class VideoRewardInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Ads::VideoReward
