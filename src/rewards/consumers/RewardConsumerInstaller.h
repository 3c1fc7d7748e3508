#pragma once

#include <memory>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "rewards/consumers/RewardConsumer.h"

namespace RewardSystem {

// The reward consumers of coins, stars, items, welfare, life time, boosters, cars, houses,
// guaranteed spins, tickets and no-ads, and the one RewardConsumer, built on first use from every
// bound consumer in binding order, with the resurrection last of all.
class RewardConsumerInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
    static std::shared_ptr<RewardConsumer> CreateRewardConsumer(di::Container& context);
};

}  // namespace RewardSystem
