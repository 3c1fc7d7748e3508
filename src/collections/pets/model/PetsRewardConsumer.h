/*
 * Hands the name of an item reward to the activator, which sorts out whether it is a pet, a skin
 * or neither.
 */
#pragma once

#include <memory>

#include "collections/pets/model/PetsActivator.h"
#include "di/Deps.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/model/ItemReward.h"
#include "values/Assert.h"

namespace PetsSystem {

// Every item reward reaches it; only pets' and skins' names grant anything.
class PetsRewardConsumer final : public RewardSystem::RewardConsumerOf<RewardSystem::ItemReward> {
public:
    using Inject = di::Deps<PetsActivator>;
    explicit PetsRewardConsumer(std::shared_ptr<PetsActivator> activator)
        : m_PetsActivator(std::move(activator)) {
        DebugUtils::Assert::IsNotNull(m_PetsActivator);
    }

protected:
    void Consume(const RewardSystem::ItemReward& reward) override {
        // Two sources are possible here. A non-consumable Goose is granted permanently and
        // survives a new life; a consumable one adds a level that is lost then.
        m_PetsActivator->Activate(reward.ItemName(), reward.IsNonConsumable() ? SourceType::NonConsumableIAP
                                                                              : SourceType::ConsumableIAP);
    }

private:
    std::shared_ptr<PetsActivator> m_PetsActivator;
};

}  // namespace PetsSystem
