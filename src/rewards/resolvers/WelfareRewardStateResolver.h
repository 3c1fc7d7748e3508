/*
 * Judges a welfare reward by the state of the running boosters alone, read through a shared
 * read-only WelfareBooster that must be supplied on construction.
 */
#pragma once

#include <memory>

#include "boosters/income/WelfareBooster.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "rewards/model/WelfareReward.h"
#include "rewards/resolvers/IStateResolver.h"

namespace RewardSystem {

// Useless while running boosters keep both health and happiness.
class WelfareRewardStateResolver final : public StateResolverOf<WelfareReward> {
public:
    using Inject = di::Deps<GameBoosters::WelfareBooster>;
    explicit WelfareRewardStateResolver(di::Required<const GameBoosters::WelfareBooster> welfare)
        : m_Welfare(std::move(welfare)) {}

protected:
    // The reward's own content plays no part. With health held but happiness still able to fall,
    // the second test fails and the reward stays useful.
    bool IsUseless(const WelfareReward&) const override {
        return m_Welfare->IsIrreducible(GameCore::WelfareType::Health) &&
               m_Welfare->IsIrreducible(GameCore::WelfareType::Happiness);
    }

private:
    std::shared_ptr<const GameBoosters::WelfareBooster> m_Welfare;
};

}  // namespace RewardSystem
