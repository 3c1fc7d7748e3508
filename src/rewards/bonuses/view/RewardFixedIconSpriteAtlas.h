/*
 * Compares a reward's kind with one tag and gives a fixed name on a match, or none so that a chain
 * can ask its next atlas.
 */
#pragma once

#include <string>
#include <string_view>

#include "rewards/bonuses/view/IDailyBonusRewardIconSpriteAtlas.h"

namespace DailyBonusView {

// One sprite for every reward of exactly one kind.
class RewardFixedIconSpriteAtlas final : public IDailyBonusRewardIconSpriteAtlas {
public:
    RewardFixedIconSpriteAtlas(std::string_view kind, std::string sprite)
        : m_Kind(kind), m_Sprite(std::move(sprite)) {}

    std::optional<std::string> GetSpriteLastPathComponent(
        const RewardSystem::IReward& reward) const override {
        if (reward.Kind() == m_Kind) {
            return m_Sprite;
        }
        return std::nullopt;
    }

private:
    // A view, not a copy: the tag's characters must outlive the atlas, as a static tag does.
    std::string_view m_Kind;
    std::string m_Sprite;
};

}  // namespace DailyBonusView
