/*
 * Checks the default coin atlas around its thresholds, comparing the full path and the bare name
 * for the same amounts, and checks that a stars reward gets no name.
 */
#include "rewards/bonuses/view/CoinsRewardIconSpriteAtlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rewards/model/CoinsReward.h"
#include "rewards/model/StarsReward.h"
#include "values/BigNumber.h"

namespace {

// One atlas serves the coins reward dialog (the whole path) and the daily bonus's cells (the name).
TEST(CoinsRewardIconSpriteAtlasTest, TheCoinsIconFollowsTheAmount) {
    auto atlas = DailyBonusView::CoinsRewardIconSpriteAtlas::CreateDefault();
    struct Case {
        double Amount;
        std::string Name;
    };
    // 9999 and 10000 lie on either side of the first threshold, 150000 and 250000 fall under two
    // entries that share a name, and 2000000 is beyond the last entry.
    const std::vector<Case> cases{
        {9999, "Coins1"}, {10000, "Coins2"}, {150000, "Coins3"}, {250000, "Coins3"}, {2000000, "Coins5"}};
    for (const Case& c : cases) {
        EXPECT_EQ(atlas->GetIconSprite(ProjectUtils::BigNumber(c.Amount)), "Icons/Premium/" + c.Name)
            << c.Amount;
        EXPECT_EQ(
            atlas->GetSpriteLastPathComponent(RewardSystem::CoinsReward(ProjectUtils::BigNumber(c.Amount))),
            c.Name)
            << c.Amount;
    }
    EXPECT_EQ(atlas->GetSpriteLastPathComponent(RewardSystem::StarsReward(3)), std::nullopt);
}

}  // namespace
