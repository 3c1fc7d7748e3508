#include "economy/model/Balance.h"

#include <gtest/gtest.h>

#include "economy/catalogue/BusinessReader.h"
#include "economy/testing/BusinessFixtures.h"

namespace BusinessSystem {
namespace {

struct LevelCase {
    std::uint32_t Level;
    double Income;
    double NextLevelCost;
    double NextLevelIncome;
};

class LevelCurveTest : public ::testing::TestWithParam<LevelCase> {};

// The worked example: bought at 1000 for 10 a run, first upgrade 1500 for 5 more.
TEST_P(LevelCurveTest, FollowsTheWorkedExample) {
    const Balance economy(BusinessReader(testing::Table(testing::ExampleRow)).Read());
    BusinessBalance balance = *economy.GetBalance("business_1");
    while (balance.Level() < GetParam().Level) {
        Balance::AddOneUpgradeFor(balance);
    }
    EXPECT_DOUBLE_EQ(balance.Income(), GetParam().Income);
    EXPECT_DOUBLE_EQ(balance.NextLevelCost(), GetParam().NextLevelCost);
    EXPECT_DOUBLE_EQ(balance.NextLevelIncome(), GetParam().NextLevelIncome);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCurveTest,
                         ::testing::Values(LevelCase{0, 0, 1000, 10}, LevelCase{1, 10, 1500, 15},
                                           LevelCase{2, 15, 1650, 20}, LevelCase{3, 20, 1815, 25},
                                           // 1815 x 1.1 is a little above 1996.5 in doubles.
                                           LevelCase{4, 25, 1997, 30}, LevelCase{15, 80, 5700, 85},
                                           LevelCase{16, 85, 6270, 95}, LevelCase{17, 95, 6897, 105},
                                           LevelCase{18, 105, 7587, 115}, LevelCase{30, 225, 23814, 235},
                                           LevelCase{31, 235, 26195, 255}));

TEST(BalanceTest, FindsRowsByNameAndNothingElse) {
    const Balance economy(
        BusinessReader(
            testing::Table("business_1,1,1,1,1,1,00:00:00,3,\nbusiness_2,1,1,1,1,1,00:00:00,3,4\n"))
            .Read());
    EXPECT_EQ(economy.CountOfBusinesses(), 2u);
    EXPECT_EQ(economy.GetRequirements("business_2")->UpgradedCarRequirement, 4u);
    EXPECT_TRUE(economy.GetRequirements("business_1")->IsEmpty());
    EXPECT_FALSE(economy.GetBalance("business_3"));
    EXPECT_FALSE(economy.GetRequirements("business_3"));
    EXPECT_EQ(economy.GetBalance("business_1")->IncomeCooldownInGameDays(), 3u);
}

TEST(BalanceTest, AnUpgradeMovesTheNextIncomeIntoTheIncome) {
    BusinessBalance balance(BusinessConfig{"b", 100, 7, 150, 2});
    EXPECT_EQ(balance.Level(), 0u);
    balance.Upgrade(150, 9);
    EXPECT_EQ(balance.Level(), 1u);
    EXPECT_DOUBLE_EQ(balance.Income(), 7);
    EXPECT_DOUBLE_EQ(balance.NextLevelIncomeGrowth(), 2);
}

}  // namespace
}  // namespace BusinessSystem
