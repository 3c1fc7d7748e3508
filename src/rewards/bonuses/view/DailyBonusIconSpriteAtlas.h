/*
 * Asks a list of atlases in turn for a reward's sprite name and puts the resource folder in front
 * of the first answer, so a coin reward of 5000 that yields "Coins1" becomes
 * "DailyBonusIcons/Coins1".
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/bonuses/view/IDailyBonusRewardIconSpriteAtlas.h"

namespace DailyBonusView {

// A cell's icon: "DailyBonusIcons/" and the first name an atlas gives; none switches the icon off.
class DailyBonusIconSpriteAtlas {
public:
    static constexpr std::string_view ResourcesPath = "DailyBonusIcons";

    explicit DailyBonusIconSpriteAtlas(std::vector<std::shared_ptr<IDailyBonusRewardIconSpriteAtlas>> atlases)
        : m_Atlases(std::move(atlases)) {}

    std::optional<std::string> GetSpritePath(const RewardSystem::IReward& reward) const {
        // The order of the list is the priority: where two atlases know the same reward, the
        // earlier one wins.
        for (const auto& atlas : m_Atlases) {
            if (auto name = atlas->GetSpriteLastPathComponent(reward)) {
                return std::string(ResourcesPath) + "/" + *name;
            }
        }
        return std::nullopt;
    }

private:
    std::vector<std::shared_ptr<IDailyBonusRewardIconSpriteAtlas>> m_Atlases;
};

}  // namespace DailyBonusView
