/*
 * Checks that a CountBalance neither goes below zero nor wraps past its largest value.
 */
#include "currencies/CountBalance.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Currencies {
namespace {

struct SpendCase {
    const char* Name;
    std::uint32_t Held;
    std::uint32_t Spent;
    std::uint32_t Left;
};

TEST(CountBalanceTest, ASpendTheBalanceDoesNotCoverChangesNothing) {
    const SpendCase cases[] = {
        {"exactly the balance", 7, 7, 0},   {"one more than the balance", 7, 8, 7},
        {"less than the balance", 7, 3, 4}, {"nothing held", 0, 1, 0},
        {"nothing spent", 5, 0, 5},
    };
    for (const SpendCase& c : cases) {
        CountBalance balance;
        balance.Set(c.Held);
        // Asked before Spend, which lowers the balance: after spending 7 of 7, the same question
        // would get the opposite answer.
        EXPECT_EQ(balance.IsEnough(c.Spent), c.Held >= c.Spent) << c.Name;
        balance.Spend(c.Spent);
        EXPECT_EQ(balance.Value(), c.Left) << c.Name;
    }
}

TEST(CountBalanceTest, AddingStopsAtTheLargestCountInsteadOfWrappingRound) {
    constexpr std::uint32_t Max = std::numeric_limits<std::uint32_t>::max();
    CountBalance balance;
    balance.Add(3);
    EXPECT_EQ(balance.Value(), 3u);
    // One below the largest count, so that without the limit adding 5 would wrap round to 3.
    balance.Set(Max - 1);
    balance.Add(5);
    EXPECT_EQ(balance.Value(), Max);
    balance.Add(Max);
    EXPECT_EQ(balance.Value(), Max);
}

}  // namespace
}  // namespace Currencies
