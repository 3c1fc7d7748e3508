/*
 * Brings the character back when a life-time reward or a welfare booster arrives in a finished
 * game; other states and boosters leave early.
 */
#include "rewards/consumers/ResurrectionRewardConsumer.h"

#include "boosters/income/WelfareBooster.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/model/LifeTimeReward.h"

namespace RewardSystem {

std::vector<std::string_view> ResurrectionRewardConsumer::GetRewardTypes() const {
    return {LifeTimeReward::KindTag, BoosterReward::KindTag};
}

void ResurrectionRewardConsumer::Consume(const IReward& reward) {
    if (!m_Resurrection || m_State->Status != ProjectUtils::GameStatus::Finished) {
        return;
    }
    // A life-time reward fails this cast and needs no further test. For a booster, health or
    // happiness alone is enough, so "Health" resurrects and "Income" does not.
    if (const auto* booster = RewardAs<BoosterReward>(reward)) {
        using GameBoosters::WelfareBooster;
        if (!WelfareBooster::IsAffected(GameCore::WelfareType::Health, booster->Booster()) &&
            !WelfareBooster::IsAffected(GameCore::WelfareType::Happiness, booster->Booster())) {
            return;
        }
    }
    m_Resurrection->Resurrect(GameCore::ResurrectionSource::InApp);
}

}  // namespace RewardSystem
