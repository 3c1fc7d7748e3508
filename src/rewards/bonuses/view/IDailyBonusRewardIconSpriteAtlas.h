#pragma once

#include <optional>
#include <string>

#include "rewards/model/IReward.h"

namespace DailyBonusView {

// A sprite name for the rewards the atlas knows, none for the others.
class IDailyBonusRewardIconSpriteAtlas {
public:
    virtual ~IDailyBonusRewardIconSpriteAtlas() = default;
    virtual std::optional<std::string> GetSpriteLastPathComponent(
        const RewardSystem::IReward& reward) const = 0;
};

}  // namespace DailyBonusView
