#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/model/IReward.h"
#include "values/MultiKeysContainer.h"

namespace RewardSystem {

// Grants a reward through the consumers registered for its exact kind, in binding order; a bundle
// part by part, nested bundles flattened. A kind no one consumes is granted as nothing. Built once,
// after every installer, so the consumers of later features are in.
class RewardConsumer {
public:
    explicit RewardConsumer(const std::vector<std::shared_ptr<IRewardConsumer>>& consumers);

    void Consume(const IReward& reward);
    void Consume(const RewardPtr& reward);

private:
    ProjectUtils::MultiKeysContainer<std::string_view, std::shared_ptr<IRewardConsumer>> m_Registry;
};

}  // namespace RewardSystem
