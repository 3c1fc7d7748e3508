/*
 * Judges a booster reward by the welfare values it keeps, so another booster can make it useless:
 * with Immortal held for good, Health adds nothing. Ask walks the map of values, and m_Kept holds
 * its last answer for one booster at one revision.
 */
#pragma once

#include <algorithm>
#include <memory>

#include "boosters/income/WelfareBooster.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/resolvers/IStateResolver.h"
#include "rewards/resolvers/KeptBoosterAnswer.h"

namespace RewardSystem {

// A welfare booster is useless when every value it keeps is already kept for good.
class WelfareBoosterRewardStateResolver final : public StateResolverOf<BoosterReward> {
public:
    using Inject = di::Deps<GameBoosters::WelfareBooster>;
    explicit WelfareBoosterRewardStateResolver(di::Required<const GameBoosters::WelfareBooster> welfare)
        : m_Welfare(std::move(welfare)) {}

protected:
    bool IsUseless(const BoosterReward& reward) const override {
        // Ask runs only when the booster or the revision differs from last time, so a change of
        // boosters has to show in the revision.
        return m_Kept.Get(reward.Booster(), m_Welfare->Revision(), [&] { return Ask(reward); });
    }

private:
    // Walks the map in place.
    bool Ask(const BoosterReward& reward) const {
        // Stays false for a booster that keeps no welfare value, which leaves such a reward to the
        // other booster resolvers.
        bool keeps = false;
        for (const GameBoosters::WelfareBooster::Entry& entry : GameBoosters::WelfareBooster::Map()) {
            if (std::find(entry.Boosters.begin(), entry.Boosters.end(), reward.Booster()) ==
                entry.Boosters.end()) {
                continue;
            }
            // One value not kept for good is enough to make the reward useful.
            if (!m_Welfare->HasPermanentEffect(entry.Type)) {
                return false;
            }
            keeps = true;
        }
        return keeps;
    }

    std::shared_ptr<const GameBoosters::WelfareBooster> m_Welfare;
    mutable KeptBoosterAnswer m_Kept;
};

}  // namespace RewardSystem
