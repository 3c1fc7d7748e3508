/*
 * Checks the level curve in two ways: against fixed numbers worked out for one row, and by
 * comparing the look-up with single steps at every level. The rows come from small tables read by
 * BusinessReader, so the tests start from the same text form as the catalogue. The remaining tests
 * cover finding rows by name and the way one upgrade shifts the incomes.
 */
#include "economy/model/Balance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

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
    // Stepping from level 0 each time puts the rounding of all earlier levels into the expected
    // cost.
    while (balance.Level() < GetParam().Level) {
        Balance::AddOneUpgradeFor(balance);
    }
    EXPECT_DOUBLE_EQ(balance.Income(), GetParam().Income);
    EXPECT_DOUBLE_EQ(balance.NextLevelCost(), GetParam().NextLevelCost);
    EXPECT_DOUBLE_EQ(balance.NextLevelIncome(), GetParam().NextLevelIncome);
}

// From level 1 to 2 the cost is 1500 x 1.1 = 1650 and the next income 15 + 5 = 20. Levels 15 and
// 16 pin the first doubling, where the growth goes from 85 - 80 = 5 to 95 - 85 = 10; levels 30 and
// 31 pin the second, from 10 to 20.
INSTANTIATE_TEST_SUITE_P(Levels, LevelCurveTest,
                         ::testing::Values(LevelCase{0, 0, 1000, 10}, LevelCase{1, 10, 1500, 15},
                                           LevelCase{2, 15, 1650, 20}, LevelCase{3, 20, 1815, 25},
                                           // 1815 x 1.1 is a little above 1996.5 in doubles.
                                           LevelCase{4, 25, 1997, 30}, LevelCase{15, 80, 5700, 85},
                                           LevelCase{16, 85, 6270, 95}, LevelCase{17, 95, 6897, 105},
                                           LevelCase{18, 105, 7587, 115}, LevelCase{30, 225, 23814, 235},
                                           LevelCase{31, 235, 26195, 255}));

// The look-up gives every level a row reaches as the single steps leave it, bit for bit, up to
// the last one, whose next cost no balance pays; a level past it is held to it.
TEST(LevelCurveTest, TheLookUpMatchesTheStepsAtEveryLevelARowReaches) {
    const Balance economy(
        BusinessReader(testing::Table(testing::ExampleRow + "business_2,3800,18,2200,4,540,00:02:00,3,\n"
                                                            "business_3,2,0.5,0.7,0.3,1,00:00:00,1,\n"))
            .Read());
    // The third row's price settles at 1, as 0.77 and then 1.1 both round to 1. Its curve ends
    // through the income instead, whose doubling growth passes the range of a double somewhat
    // above level 15,000, before MaxLevel.
    for (const char* key : {"business_1", "business_2", "business_3"}) {
        BusinessBalance stepped = *economy.GetBalance(key);
        const std::uint32_t last = economy.LastLevel(stepped.Config());
        ASSERT_GT(last, 1000u) << key;
        while (stepped.Level() < last) {
            Balance::AddOneUpgradeFor(stepped);
            // Both numbers must be finite below the last level and one of them infinite at it, so
            // the curve stops neither early nor late.
            ASSERT_EQ(std::isfinite(stepped.NextLevelCost()) && std::isfinite(stepped.NextLevelIncome()),
                      stepped.Level() < last)
                << key << stepped.Level();
            // A fresh balance for each look-up, because RaiseToLevel leaves a balance alone that
            // already stands at the level.
            BusinessBalance looked = *economy.GetBalance(key);
            ASSERT_EQ(economy.RaiseToLevel(looked, stepped.Level()), stepped.Level());
            ASSERT_EQ(looked.Level(), stepped.Level());
            // Exact equality on purpose: a tolerance would hide a rounding that differs between
            // the two ways.
            ASSERT_EQ(looked.Income(), stepped.Income()) << key << stepped.Level();
            ASSERT_EQ(looked.NextLevelCost(), stepped.NextLevelCost()) << key << stepped.Level();
            ASSERT_EQ(looked.NextLevelIncome(), stepped.NextLevelIncome()) << key << stepped.Level();
        }
        // Asking for the largest number must stop at the last level and leave the same income as
        // the steps.
        BusinessBalance past = *economy.GetBalance(key);
        EXPECT_EQ(economy.RaiseToLevel(past, std::numeric_limits<std::uint32_t>::max()), last);
        EXPECT_EQ(past.Income(), stepped.Income());
    }
}

// A row whose costs never grow still ends somewhere.
TEST(LevelCurveTest, ARowOfFreeLevelsEndsAtTheLargestLevel) {
    const Balance economy(BusinessReader(testing::Table("business_1,0,0,0,0,1,00:00:00,1,\n")).Read());
    BusinessBalance balance = *economy.GetBalance("business_1");
    EXPECT_EQ(economy.RaiseToLevel(balance, 3'000'000'000u), Balance::MaxLevel);
    EXPECT_EQ(balance.Level(), Balance::MaxLevel);
}

// The second row has one more column, the car requirement of 4; the first leaves it out and so has
// empty requirements. A name that is not in the table gives no value, not a default row.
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
    // The waiting income 7 becomes the current one and 9 the next, so the growth is 9 - 7 = 2.
    balance.Upgrade(150, 9);
    EXPECT_EQ(balance.Level(), 1u);
    EXPECT_DOUBLE_EQ(balance.Income(), 7);
    EXPECT_DOUBLE_EQ(balance.NextLevelIncomeGrowth(), 2);
}

}  // namespace
}  // namespace BusinessSystem
