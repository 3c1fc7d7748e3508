#pragma once

#include <algorithm>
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
    // Walks the map in place: the goals' badges ask this on every post.
    bool IsUseless(const BoosterReward& reward) const override {
        bool doubles = false;
        for (const GameBoosters::IncomeBooster::Entry& entry : GameBoosters::IncomeBooster::Map()) {
            if (std::find(entry.Boosters.begin(), entry.Boosters.end(), reward.Booster()) ==
                entry.Boosters.end()) {
                continue;
            }
            if (!m_Income->HasPermanentEffect(entry.Category)) {
                return false;
            }
            doubles = true;
        }
        return doubles;
    }

private:
    std::shared_ptr<const GameBoosters::IncomeBooster> m_Income;
};

}  // namespace RewardSystem
