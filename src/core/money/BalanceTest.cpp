/*
 * Checks that refused amounts leave the coins alone and that the limits themselves, spending all
 * and setting 0, are accepted.
 */
#include "core/money/Balance.h"

#include <gtest/gtest.h>

namespace GameCore {
namespace {

using ProjectUtils::BigNumber;

TEST(BalanceTest, AmountsOutsideTheRulesChangeNothing) {
    Balance balance;
    balance.Set(BigNumber(100));
    balance.Spend(BigNumber(-5));
    balance.Add(BigNumber(0));
    balance.Add(BigNumber(-3));
    balance.Set(BigNumber(-1));
    EXPECT_EQ(balance.Value(), BigNumber(100));
    // One more than is held: the whole spend is refused, with no part of it taken.
    balance.Spend(BigNumber(101));
    EXPECT_EQ(balance.Value(), BigNumber(100));
    EXPECT_TRUE(balance.IsEnough(BigNumber(100)));
    EXPECT_FALSE(balance.IsEnough(BigNumber(100.5)));
    balance.Spend(BigNumber(100));
    EXPECT_EQ(balance.Value(), BigNumber(0));
    // Without these 7 coins the balance would already be 0, and a refused Set(0) would go
    // unnoticed.
    balance.Add(BigNumber(7));
    balance.Set(BigNumber(0));
    EXPECT_EQ(balance.Value(), BigNumber(0));
}

}  // namespace
}  // namespace GameCore
