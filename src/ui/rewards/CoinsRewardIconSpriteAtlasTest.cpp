/*
 * Checks the default coin icons against amounts on both sides of a threshold, inside a range and
 * past the last one.
 */
#include "ui/rewards/CoinsRewardIconSpriteAtlas.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "values/BigNumber.h"

namespace {

TEST(CoinsRewardIconSpriteAtlasTest, TheCoinsIconFollowsTheAmount) {
    auto atlas = GameView::CoinsRewardIconSpriteAtlas::CreateDefault();
    // 9,999 and 10,000 pin the lower bound as inclusive. 150,000 and 250,000 share Coins3, so
    // Coins4 must start above 250,000.
    const std::vector<std::pair<double, std::string>> cases{{9999, "Icons/Premium/Coins1"},
                                                            {10000, "Icons/Premium/Coins2"},
                                                            {150000, "Icons/Premium/Coins3"},
                                                            {250000, "Icons/Premium/Coins3"},
                                                            {2000000, "Icons/Premium/Coins5"}};
    for (const auto& [amount, sprite] : cases) {
        EXPECT_EQ(atlas->GetIconSprite(ProjectUtils::BigNumber(amount)), sprite) << amount;
    }
}

}  // namespace
