#pragma once

#include <memory>

#include "boosters/income/WelfareBooster.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/resolvers/IStateResolver.h"

namespace RewardSystem {

// A welfare booster is useless when every value it keeps is already kept for good.
class WelfareBoosterRewardStateResolver final : public StateResolverOf<BoosterReward> {
public:
    using Inject = di::Deps<GameBoosters::WelfareBooster>;
    explicit WelfareBoosterRewardStateResolver(di::Required<const GameBoosters::WelfareBooster> welfare)
        : m_Welfare(std::move(welfare)) {}

protected:
    bool IsUseless(const BoosterReward& reward) const override {
        if (!GameBoosters::WelfareBooster::IsWelfareBooster(reward.Booster())) {
            return false;
        }
        for (const GameCore::WelfareType type :
             GameBoosters::WelfareBooster::GetAffectedWelfareTypes(reward.Booster())) {
            if (!m_Welfare->HasPermanentEffect(type)) {
                return false;
            }
        }
        return true;
    }

private:
    std::shared_ptr<const GameBoosters::WelfareBooster> m_Welfare;
};

}  // namespace RewardSystem
