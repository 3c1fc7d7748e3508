/*
 * Gives a booster reward's own name as the last part of its sprite path, and nullopt for any other
 * kind of reward.
 */
#pragma once

#include "rewards/bonuses/view/IDailyBonusRewardIconSpriteAtlas.h"
#include "rewards/model/BoosterReward.h"

namespace DailyBonusView {

// A booster's icon is named after the booster.
class BoosterRewardIconSpriteAtlas final : public IDailyBonusRewardIconSpriteAtlas {
public:
    std::optional<std::string> GetSpriteLastPathComponent(
        const RewardSystem::IReward& reward) const override {
        if (const auto* booster = RewardSystem::RewardAs<RewardSystem::BoosterReward>(reward)) {
            return booster->Booster();
        }
        return std::nullopt;
    }
};

}  // namespace DailyBonusView
