/*
 * Fills health, happiness or both, for a welfare reward or for a booster that affects them.
 */
#include "rewards/consumers/WelfareRewardConsumer.h"

#include "boosters/income/WelfareBooster.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/model/WelfareReward.h"

namespace RewardSystem {

std::vector<std::string_view> WelfareRewardConsumer::GetRewardTypes() const {
    return {BoosterReward::KindTag, WelfareReward::KindTag};
}

void WelfareRewardConsumer::Consume(const IReward& reward) {
    // Both flags start true for a welfare reward, which then fails the cast below and keeps them;
    // a booster has each flag set by its name, so "Health" leaves happiness alone.
    bool health = reward.Kind() == WelfareReward::KindTag;
    bool happiness = health;
    if (const auto* booster = RewardAs<BoosterReward>(reward)) {
        health = GameBoosters::WelfareBooster::IsAffected(GameCore::WelfareType::Health, booster->Booster());
        happiness =
            GameBoosters::WelfareBooster::IsAffected(GameCore::WelfareType::Happiness, booster->Booster());
    }
    if (health) {
        m_Welfare->Health()->Set(FullValue);
    }
    if (happiness) {
        m_Welfare->Happiness()->Set(FullValue);
    }
}

}  // namespace RewardSystem
