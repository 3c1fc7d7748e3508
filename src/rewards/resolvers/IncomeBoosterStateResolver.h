/*
 * Judges a booster reward by its effect on income, so another booster held for good can make it
 * useless. Ask walks the category map, and m_Kept spares the walk while the same booster is asked
 * at the same revision.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string_view>

#include "boosters/income/IncomeBooster.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/resolvers/IStateResolver.h"
#include "rewards/resolvers/KeptBoosterAnswer.h"

namespace RewardSystem {

// An income booster is useless when every category it doubles is already doubled for good.
class IncomeBoosterStateResolver final : public StateResolverOf<BoosterReward> {
public:
    using Inject = di::Deps<GameBoosters::IncomeBooster>;
    explicit IncomeBoosterStateResolver(di::Required<const GameBoosters::IncomeBooster> income)
        : m_Income(std::move(income)) {}

protected:
    bool IsUseless(const BoosterReward& reward) const override {
        // The kept answer is right only as long as an unchanged revision means unchanged boosters.
        return m_Kept.Get(reward.Booster(), m_Income->Revision(), [&] { return Ask(reward); });
    }

private:
    // Walks the map in place.
    bool Ask(const BoosterReward& reward) const {
        // Stays false for a booster found in no category, so one that doubles no income is not
        // called useless here.
        bool doubles = false;
        for (const GameBoosters::IncomeBooster::Entry& entry : GameBoosters::IncomeBooster::Map()) {
            if (std::find(entry.Boosters.begin(), entry.Boosters.end(), reward.Booster()) ==
                entry.Boosters.end()) {
                continue;
            }
            // One category still open settles it: with only jobs doubled, FullIncomeX2 is worth
            // giving.
            if (!m_Income->HasPermanentEffect(entry.Category)) {
                return false;
            }
            doubles = true;
        }
        return doubles;
    }

    std::shared_ptr<const GameBoosters::IncomeBooster> m_Income;
    mutable KeptBoosterAnswer m_Kept;
};

}  // namespace RewardSystem
