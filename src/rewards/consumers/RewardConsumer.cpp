/*
 * Splits bundles into their parts and hands a plain reward to the consumers filed under its kind.
 */
#include "rewards/consumers/RewardConsumer.h"

#include "rewards/model/BundleReward.h"
#include "values/Assert.h"

namespace RewardSystem {

RewardConsumer::RewardConsumer(const std::vector<std::shared_ptr<IRewardConsumer>>& consumers)
    : m_Registry(consumers, [](const std::shared_ptr<IRewardConsumer>& consumer) {
          // A consumer that names two kinds is filed under both.
          return consumer->GetRewardTypes();
      }) {}

void RewardConsumer::Consume(const IReward& reward) {
    if (const auto* bundle = RewardAs<BundleReward>(reward)) {
        // Parts go through the pointer overload, so a null part is checked and a nested bundle
        // recurses.
        for (const RewardPtr& part : *bundle) {
            Consume(part);
        }
        return;
    }
    for (const std::shared_ptr<IRewardConsumer>& consumer : m_Registry.Get(reward.Kind())) {
        consumer->Consume(reward);
    }
}

void RewardConsumer::Consume(const RewardPtr& reward) {
    DebugUtils::Assert::IsNotNull(reward);
    if (reward) {
        Consume(*reward);
    }
}

}  // namespace RewardSystem
