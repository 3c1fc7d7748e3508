/*
 * Checks the three income lists on one chain of three businesses, of which the fixture buys two
 * and gives the second a manager. The totals show which businesses a list accepts.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/income/BusinessAutoCollectingIncomeList.h"
#include "economy/income/BusinessFullIncomeList.h"
#include "economy/income/BusinessManuallyCollectingIncomeList.h"
#include "economy/testing/BusinessFixtures.h"

namespace BusinessSystem {
namespace {

// The unlock times are zero, so the fixture can buy without waiting. The incomes 10, 30 and 50
// give a different sum for each choice of businesses.
const std::string Rows =
    "business_1,1000,10,1500,5,3000,00:00:00,5,\n"
    "business_2,2000,30,2500,10,6000,00:00:00,3,\n"
    "business_3,4000,50,5000,20,9000,00:00:00,2,\n";

struct IncomeListTest : ::testing::Test {
    IncomeListTest() : Game(Rows) {
        // Set before the purchases, which by the table take 1000 + 2000 and 6000 for the manager.
        Game.Currency->Coins = 1'000'000;
        Game.Load();
        Game.At(0).TryToBuyBusiness();
        Game.At(1).TryToBuyBusiness();
        Game.At(1).TryToHireManager();
    }

    testing::Chain Game;
};

TEST_F(IncomeListTest, TheFullListHoldsEveryBoughtBusinessOutsideTheSettlement) {
    const BusinessFullIncomeList list(Game.Manager);
    EXPECT_EQ(list.Type(), PaymentsSystem::PaymentType::OtherIncome);
    EXPECT_EQ(list.Category(), "Business");
    EXPECT_DOUBLE_EQ(list.GetTotalValue().ToDouble(), 40);
    const auto payments = list.GetPayments();
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments[0]->Name(), "business_1");
    EXPECT_EQ(payments[0]->Period(), std::chrono::days(5));
    EXPECT_DOUBLE_EQ(payments[1]->GetValue().ToDouble(), 30);
    EXPECT_EQ(payments[1]->SinceDate(), GameCore::MinGameDate);
}

TEST_F(IncomeListTest, TheUnboundListsSplitByWhoStartsTheRuns) {
    const BusinessAutoCollectingIncomeList automatic(Game.Manager);
    const BusinessManuallyCollectingIncomeList manual(Game.Manager);
    EXPECT_EQ(automatic.Type(), PaymentsSystem::PaymentType::MonthlyIncome);
    EXPECT_DOUBLE_EQ(automatic.GetTotalValue().ToDouble(), 30);
    EXPECT_DOUBLE_EQ(manual.GetTotalValue().ToDouble(), 10);
    // The booster makes the first business count as auto-collecting too: its 10 moves from the
    // manual list to the automatic one, 30 + 10 = 40.
    Game.Booster->AutoCollect = true;
    EXPECT_DOUBLE_EQ(automatic.GetTotalValue().ToDouble(), 40);
    EXPECT_DOUBLE_EQ(manual.GetTotalValue().ToDouble(), 0);
}

TEST_F(IncomeListTest, APaymentKeepsItsValuesOverANewLife) {
    const BusinessFullIncomeList list(Game.Manager);
    const auto payments = list.GetPayments();
    // The list now reads the new chain, where nothing is bought, while the payments taken before
    // keep their copies.
    Game.Load();
    EXPECT_EQ(payments[0]->Name(), "business_1");
    EXPECT_DOUBLE_EQ(list.GetTotalValue().ToDouble(), 0);
}

}  // namespace
}  // namespace BusinessSystem
