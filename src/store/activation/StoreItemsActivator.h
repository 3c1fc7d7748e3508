/*
 * Grants one store item by passing it through four shared collaborators in a fixed sequence. The
 * item becomes a reward, the reward is consumed, and only then are the activation dispatcher and
 * the update dispatcher called. The class keeps no record of what it granted.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "frame/UpdateDispatcher.h"
#include "rewards/consumers/RewardConsumer.h"
#include "store/activation/ActivationDispatcher.h"
#include "store/activation/RewardBuilder.h"
#include "store/catalogue/Item.h"

namespace StoreItemsActivation {

// One grant: the reward, then every handler, then one screen update.
class StoreItemsActivator {
public:
    using Inject = di::Deps<RewardBuilder, RewardSystem::RewardConsumer, ProjectUtils::UpdateDispatcher,
                            ActivationDispatcher>;

    StoreItemsActivator(std::shared_ptr<RewardBuilder> rewardBuilder,
                        std::shared_ptr<RewardSystem::RewardConsumer> rewardConsumer,
                        std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher,
                        std::shared_ptr<ActivationDispatcher> activationDispatcher)
        : m_RewardBuilder(std::move(rewardBuilder)),
          m_RewardConsumer(std::move(rewardConsumer)),
          m_UpdateDispatcher(std::move(updateDispatcher)),
          m_ActivationDispatcher(std::move(activationDispatcher)) {}

    // Nothing here tests whether the item was granted before, so two calls consume two rewards.
    // All four pointers must be non-null, as they are used unchecked.
    void Activate(const StoreItems::Item& item) {
        m_RewardConsumer->Consume(m_RewardBuilder->Build(item));
        // Called after Consume() has returned, so the dispatcher is told of the item only once its
        // reward was passed on.
        m_ActivationDispatcher->OnActivated(item);
        m_UpdateDispatcher->Post();
    }

private:
    std::shared_ptr<RewardBuilder> m_RewardBuilder;
    std::shared_ptr<RewardSystem::RewardConsumer> m_RewardConsumer;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    std::shared_ptr<ActivationDispatcher> m_ActivationDispatcher;
};

}  // namespace StoreItemsActivation
