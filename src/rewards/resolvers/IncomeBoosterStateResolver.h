#pragma once

#include <memory>
#include <string_view>

#include "boosters/income/IncomeBooster.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/resolvers/IStateResolver.h"

namespace RewardSystem {

// An income booster is useless when every category it doubles is already doubled for good.
class IncomeBoosterStateResolver final : public StateResolverOf<BoosterReward> {
public:
    using Inject = di::Deps<GameBoosters::IncomeBooster>;
    explicit IncomeBoosterStateResolver(di::Required<const GameBoosters::IncomeBooster> income)
        : m_Income(std::move(income)) {}

protected:
    bool IsUseless(const BoosterReward& reward) const override {
        if (!GameBoosters::IncomeBooster::IsIncomeBooster(reward.Booster())) {
            return false;
        }
        for (const std::string_view category :
             GameBoosters::IncomeBooster::GetAffectedPaymentsCategories(reward.Booster())) {
            if (!m_Income->HasPermanentEffect(category)) {
                return false;
            }
        }
        return true;
    }

private:
    std::shared_ptr<const GameBoosters::IncomeBooster> m_Income;
};

}  // namespace RewardSystem
