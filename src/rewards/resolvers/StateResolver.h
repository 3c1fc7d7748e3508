#pragma once

#include <memory>
#include <optional>
#include <string>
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
    using Registry = ProjectUtils::MultiKeysContainer<std::string_view, std::shared_ptr<IStateResolver>>;
    Registry::ValuesView ResolversOf(std::string_view kind) const;

    Registry m_Registry;
    // The kind asked last and its resolvers: the goals' badges ask one reward on every post.
    mutable std::string m_LastKind;
    mutable std::optional<Registry::ValuesView> m_LastResolvers;
};

}  // namespace RewardSystem
