#pragma once

#include "rewards/bonuses/view/IDailyBonusRewardIconSpriteAtlas.h"
#include "rewards/model/CoinsReward.h"

namespace DailyBonusView {

// A bigger heap of coins for a bigger amount.
class CoinsRewardIconSpriteAtlas final : public IDailyBonusRewardIconSpriteAtlas {
public:
    std::optional<std::string> GetSpriteLastPathComponent(
        const RewardSystem::IReward& reward) const override {
        const auto* coins = RewardSystem::RewardAs<RewardSystem::CoinsReward>(reward);
        if (coins == nullptr) {
            return std::nullopt;
        }
        struct Entry {
            double From;
            const char* Sprite;
        };
        static constexpr Entry Entries[] = {
            {1000000, "Coins5"}, {500000, "Coins4"}, {100000, "Coins3"}, {10000, "Coins2"}, {0, "Coins1"}};
        const double amount = coins->Value().ToDouble();
        for (const Entry& entry : Entries) {
            if (amount >= entry.From) {
                return entry.Sprite;
            }
        }
        return std::nullopt;
    }
};

}  // namespace DailyBonusView
