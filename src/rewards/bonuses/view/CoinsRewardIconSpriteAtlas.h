#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rewards/bonuses/view/IDailyBonusRewardIconSpriteAtlas.h"
#include "rewards/model/IReward.h"
#include "values/BigNumber.h"
#include "values/RangeDictionary.h"

namespace DailyBonusView {

// A bigger heap of coins for a bigger amount: the name of the greatest amount not above the asked
// one. The coins reward dialog loads it from its path; the daily bonus's cells take the name alone.
class CoinsRewardIconSpriteAtlas final : public IDailyBonusRewardIconSpriteAtlas {
public:
    CoinsRewardIconSpriteAtlas(
        std::string path, std::string defaultSpriteName,
        const std::vector<std::pair<ProjectUtils::BigNumber, std::string>>& spriteNames);

    // The sprite path; the amount is above 0.
    std::string GetIconSprite(ProjectUtils::BigNumber amount) const;
    // The name for a coins reward of 0 or more; none for any other reward.
    std::optional<std::string> GetSpriteLastPathComponent(const RewardSystem::IReward& reward) const override;

    // "Icons/Premium": Coins1 from 0, Coins2 from 10,000, ..., Coins5 from 1,000,000.
    static std::shared_ptr<CoinsRewardIconSpriteAtlas> CreateDefault();

private:
    std::string m_Path;
    ProjectUtils::RangeDictionary<ProjectUtils::BigNumber, std::string> m_SpriteNames;
};

}  // namespace DailyBonusView
