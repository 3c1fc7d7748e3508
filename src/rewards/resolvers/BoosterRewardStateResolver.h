/*
 * Judges a booster reward by the booster manager's own record of that booster; StateResolver finds
 * it by the reward's kind, and StateResolverOf does the cast.
 */
#pragma once

#include <memory>

#include "boosters/model/BoosterManager.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/resolvers/IStateResolver.h"

namespace RewardSystem {

// Useless once the booster is held unlimited.
class BoosterRewardStateResolver final : public StateResolverOf<BoosterReward> {
public:
    using Inject = di::Deps<GameBoosters::BoosterManager>;
    explicit BoosterRewardStateResolver(di::Required<const GameBoosters::BoosterManager> boosters)
        : m_Boosters(std::move(boosters)) {}

protected:
    // A booster held only for a time answers false, since the reward can still add to it.
    bool IsUseless(const BoosterReward& reward) const override {
        return m_Boosters->IsUnlimited(reward.Booster());
    }

private:
    std::shared_ptr<const GameBoosters::BoosterManager> m_Boosters;
};

}  // namespace RewardSystem
