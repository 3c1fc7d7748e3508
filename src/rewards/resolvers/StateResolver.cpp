/*
 * Answers for a reward by taking bundles apart recursively and passing anything else to the
 * resolvers registered for its kind. The first useful part or the first resolver to say yes ends
 * the search.
 */
#include "rewards/resolvers/StateResolver.h"

#include "rewards/model/BundleReward.h"
#include "values/Assert.h"

namespace RewardSystem {

StateResolver::StateResolver(const std::vector<std::shared_ptr<IStateResolver>>& resolvers)
    : m_Registry(resolvers,
                 [](const std::shared_ptr<IStateResolver>& resolver) { return resolver->GetRewardTypes(); }) {
}

bool StateResolver::IsUseless(const IReward& reward) const {
    if (const auto* bundle = RewardAs<BundleReward>(reward)) {
        for (const RewardPtr& part : *bundle) {
            if (!IsUseless(part)) {
                return false;
            }
        }
        return true;
    }
    for (const std::shared_ptr<IStateResolver>& resolver : ResolversOf(reward.Kind())) {
        if (resolver->IsUseless(reward)) {
            return true;
        }
    }
    return false;
}

// Returned by value, so a loop over it keeps its own view even if another kind is asked meanwhile.
StateResolver::Registry::ValuesView StateResolver::ResolversOf(std::string_view kind) const {
    // The registry is built once, so the views it gives stay valid.
    if (!m_LastResolvers || m_LastKind != kind) {
        m_LastResolvers = m_Registry.Get(kind);
        m_LastKind = kind;
    }
    return *m_LastResolvers;
}

bool StateResolver::IsUseless(const RewardPtr& reward) const {
    DebugUtils::Assert::IsNotNull(reward);
    // Where the assert lets control go on, null answers false, so a null part keeps its bundle
    // useful.
    return reward != nullptr && IsUseless(*reward);
}

}  // namespace RewardSystem
