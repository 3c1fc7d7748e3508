#pragma once

#include <memory>

#include "currencies/stars/IStarsProcessor.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/model/StarsReward.h"

namespace RewardSystem {

// Through the stars processor, so the observers hear of the grant before the balance grows.
class StarsRewardConsumer final : public RewardConsumerOf<StarsReward> {
public:
    using Inject = di::Deps<MetaIntegration::IStarsProcessor>;
    explicit StarsRewardConsumer(di::Required<MetaIntegration::IStarsProcessor> processor)
        : m_Processor(std::move(processor)) {}

protected:
    void Consume(const StarsReward& reward) override {
        m_Processor->ActivateStars(reward.Action(), reward.Count());
    }

private:
    std::shared_ptr<MetaIntegration::IStarsProcessor> m_Processor;
};

}  // namespace RewardSystem
