/*
 * Turns item rewards into investment levels and tells when such a reward is useless. The consumer
 * hands the reward's name and its non-consumable mark to InvestmentsActivator, which does the
 * counting and the notifying. The two resolvers apply different rules to the levels in an
 * InvestmentsCollection; it has to be the one the activator raises, or their answers describe
 * other levels than the player's.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "economy/investments/InvestmentsActivator.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/model/ItemReward.h"
#include "rewards/resolvers/IStateResolver.h"

namespace InvestmentsSystem {

// Every item reward raises the level of its name, an investment or not.
class InvestmentRewardConsumer final : public RewardSystem::RewardConsumerOf<RewardSystem::ItemReward> {
public:
    using Inject = di::Deps<InvestmentsActivator>;
    explicit InvestmentRewardConsumer(std::shared_ptr<InvestmentsActivator> activator)
        : m_Activator(std::move(activator)) {}

protected:
    void Consume(const RewardSystem::ItemReward& reward) override {
        m_Activator->Activate(reward.ItemName(), reward.IsNonConsumable());
    }

private:
    std::shared_ptr<InvestmentsActivator> m_Activator;
};

// Levels add up: only a second non-consumable grant is useless.
class UpgradableInvestmentStateResolver final
    : public RewardSystem::StateResolverOf<RewardSystem::ItemReward> {
public:
    using Inject = di::Deps<InvestmentsCollection>;
    explicit UpgradableInvestmentStateResolver(std::shared_ptr<InvestmentsCollection> collection)
        : m_Collection(std::move(collection)) {}

protected:
    bool IsUseless(const RewardSystem::ItemReward& reward) const override {
        // The mark is tested first, so a consumable grant is answered without a lookup. An item at
        // level 4 without the mark still gains from a non-consumable grant, which would make it 5.
        return reward.IsNonConsumable() &&
               m_Collection->GetInvestment(reward.ItemName()).HasNonConsumableUpgrade();
    }

private:
    std::shared_ptr<InvestmentsCollection> m_Collection;
};

// One level at most: any grant of a held investment is useless.
class SingleInvestmentStateResolver final : public RewardSystem::StateResolverOf<RewardSystem::ItemReward> {
public:
    using Inject = di::Deps<InvestmentsCollection>;
    explicit SingleInvestmentStateResolver(std::shared_ptr<InvestmentsCollection> collection)
        : m_Collection(std::move(collection)) {}

protected:
    bool IsUseless(const RewardSystem::ItemReward& reward) const override {
        // Asking about an unseen name adds it at level 0, which answers false.
        return m_Collection->GetInvestment(reward.ItemName()).Level() > 0;
    }

private:
    std::shared_ptr<InvestmentsCollection> m_Collection;
};

}  // namespace InvestmentsSystem
