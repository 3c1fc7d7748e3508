/*
 * Picks a coin sprite by amount from a table of thresholds, where each name holds until the next
 * higher threshold. The constructor fills the table, and the two lookups share it: one returns the
 * name joined to the path, the other the bare name for coins rewards.
 */
#include "rewards/bonuses/view/CoinsRewardIconSpriteAtlas.h"

#include "rewards/model/CoinsReward.h"
#include "values/Assert.h"

namespace DailyBonusView {

CoinsRewardIconSpriteAtlas::CoinsRewardIconSpriteAtlas(
    std::string path, std::string defaultSpriteName,
    const std::vector<std::pair<ProjectUtils::BigNumber, std::string>>& spriteNames)
    : m_Path(std::move(path)) {
    DebugUtils::Assert::IsNotEmpty(m_Path);
    // The entry at 0 covers amounts below the first given threshold, so every lookup from 0
    // upwards finds a name.
    m_SpriteNames.Add(ProjectUtils::BigNumber(0.0), defaultSpriteName);
    for (const auto& [amount, name] : spriteNames) {
        m_SpriteNames.Add(amount, name);
    }
}

std::string CoinsRewardIconSpriteAtlas::GetIconSprite(ProjectUtils::BigNumber amount) const {
    // Stricter than the table, which also has an answer for 0.
    DebugUtils::Assert::IsTrue(amount > ProjectUtils::BigNumber(0.0));
    return m_Path + "/" + m_SpriteNames.Get(amount);
}

std::optional<std::string> CoinsRewardIconSpriteAtlas::GetSpriteLastPathComponent(
    const RewardSystem::IReward& reward) const {
    const auto* coins = RewardSystem::RewardAs<RewardSystem::CoinsReward>(reward);
    if (coins == nullptr) {
        return std::nullopt;
    }
    const std::string& name = m_SpriteNames.Get(coins->Value());
    // An empty name in the table means no icon, so it is reported just as a reward of another kind
    // is.
    return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

std::shared_ptr<CoinsRewardIconSpriteAtlas> CoinsRewardIconSpriteAtlas::CreateDefault() {
    using ProjectUtils::BigNumber;
    // For example, 9,999 gives Coins1, and 250,000 falls under the 200,000 entry and gives Coins3;
    // Coins4 starts at 500,000.
    return std::make_shared<CoinsRewardIconSpriteAtlas>(
        "Icons/Premium", "Coins1",
        std::vector<std::pair<BigNumber, std::string>>{{BigNumber(10000), "Coins2"},
                                                       {BigNumber(100000), "Coins3"},
                                                       {BigNumber(200000), "Coins3"},
                                                       {BigNumber(500000), "Coins4"},
                                                       {BigNumber(1000000), "Coins5"}});
}

}  // namespace DailyBonusView
