/*
 * Judges a life time reward by the welfare booster's state alone; the amount in the reward plays
 * no part.
 */
#pragma once

#include <memory>

#include "boosters/income/WelfareBooster.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "rewards/model/LifeTimeReward.h"
#include "rewards/resolvers/IStateResolver.h"

namespace RewardSystem {

// Useless while an unlimited booster keeps the life energy.
class LifeTimeRewardStateResolver final : public StateResolverOf<LifeTimeReward> {
public:
    using Inject = di::Deps<GameBoosters::WelfareBooster>;
    explicit LifeTimeRewardStateResolver(di::Required<const GameBoosters::WelfareBooster> welfare)
        : m_Welfare(std::move(welfare)) {}

protected:
    bool IsUseless(const LifeTimeReward&) const override {
        // Asks for the permanent effect, so a booster that runs out answers false: the life time
        // given now will still count after it ends.
        return m_Welfare->HasPermanentEffect(GameCore::WelfareType::LifeTime);
    }

private:
    std::shared_ptr<const GameBoosters::WelfareBooster> m_Welfare;
};

}  // namespace RewardSystem
