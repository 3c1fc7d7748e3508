#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace RewardSystem {

// The usefulness resolvers of boosters, life time, welfare, no-ads, inventory and education
// items, cars and houses, and the one StateResolver, built on first use from every bound resolver.
class RewardStateResolverInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace RewardSystem
