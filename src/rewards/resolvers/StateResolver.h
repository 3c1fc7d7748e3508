#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "rewards/model/IReward.h"
#include "rewards/resolvers/IStateResolver.h"
#include "values/MultiKeysContainer.h"

namespace RewardSystem {

// Whether a reward is useless: a bundle when every part is (an empty one is), any other reward
// when one resolver of its exact kind says so. A kind without resolvers is never useless.
class StateResolver {
public:
    explicit StateResolver(const std::vector<std::shared_ptr<IStateResolver>>& resolvers);

    bool IsUseless(const IReward& reward) const;
    bool IsUseless(const RewardPtr& reward) const;

private:
    ProjectUtils::MultiKeysContainer<std::string_view, std::shared_ptr<IStateResolver>> m_Registry;
};

}  // namespace RewardSystem
